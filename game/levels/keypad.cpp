/*
 * Collects digit presses and asks a replaceable rule whether they open the lock. press() fills the
 * list and lights dots, enter() passes the list to the rule, and a refusal or close() empties
 * both. The two factory functions at the end build such rules from a code string checked by
 * digitCounts().
 */
#include "game/levels/keypad.h"

#include <array>
#include <optional>

#include "engine/core/log.h"
#include "game/levels/level_mechanics.h"

namespace mc {

void Keypad::open() {
    if (panel_) setActive(*panel_, true);
}

void Keypad::press(int digit) {
    // The rules use a digit as an array index, so anything outside 0 to 9 must be stopped here.
    if (digit < 0 || digit > 9) {
        log::error("keypad: " + std::to_string(digit) + " is no digit key");
        return;
    }
    presses_.push_back(digit);
    // The press is already counted, hence the minus one: the first press lights dot 0. With four
    // dots, a fifth press is recorded but lights nothing.
    if (dots_ && pressCount() <= static_cast<int>(dots_->size())) setActive((*dots_)[pressCount() - 1], true);
}

bool Keypad::enter() {
    // A keypad without a rule refuses every entry.
    if (accepts_ && accepts_(presses_)) return true;
    clear();
    return false;
}

void Keypad::close() {
    clear();
    if (panel_) setActive(*panel_, false);
}

void Keypad::clear() {
    presses_.clear();
    if (dots_)
        for (const Ref<GameObject>& dot : *dots_) setActive(dot, false);
}

namespace {
// How often each digit occurs in the code. A code that is not a row of digits opens nothing,
// rather than everything: it is reported and gives no counts.
std::optional<std::array<int, 10>> digitCounts(const std::string& code) {
    if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos) {
        log::error("keypad code \"" + code + "\" is not a row of digits");
        return std::nullopt;
    }
    std::array<int, 10> counts{};
    for (char c : code) ++counts[c - '0'];
    return counts;
}

bool opensNothing(const std::vector<int>&) { return false; }
}  // namespace

Keypad::Rule pressedAsInCode(std::string code) {
    std::optional<std::array<int, 10>> inCode = digitCounts(code);
    if (!inCode) return opensNothing;
    // For the code 2331, the presses 1, 2, 2, 3, 3 pass: 1 and 2 need at least one press and 3
    // exactly two. A third 3 would fail.
    return [counts = *inCode](const std::vector<int>& presses) {
        std::array<int, 10> pressed{};
        for (int d : presses) ++pressed[d];
        for (int d = 0; d < 10; ++d) {
            if (counts[d] == 1 && pressed[d] < 1) return false;
            if (counts[d] > 1 && pressed[d] != counts[d]) return false;
        }
        return true;
    };
}

Keypad::Rule enteredInOrder(std::string code) {
    if (!digitCounts(code)) return opensNothing;
    return [code](const std::vector<int>& presses) {
        // Comparing lengths first keeps the loop below from reading past a short entry.
        if (presses.size() != code.size()) return false;
        for (size_t i = 0; i < code.size(); ++i)
            if (presses[i] != code[i] - '0') return false;
        return true;
    };
}

}  // namespace mc
