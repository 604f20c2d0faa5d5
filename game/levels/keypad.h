#pragma once
// A keypad lock: ten digit keys, a row of dots that light with each press, Enter and a close key.
// The keypad records the presses since the last clear; whether they open the lock is the rule the
// level passes in (its code is a setting of the scene). Sounds, texts and what an accepted code
// opens are the level's:
//
//     keypad_ = Keypad(&PasswordPanel, &NoktaPassword, pressedAsInCode(Password));  // in start()
//     void LevelSewer::Bir() { keypad_.press(1); NoktaInt = keypad_.pressCount(); ... }
//     void LevelSewer::EnterVoid() { if (keypad_.enter()) { labPassword = 1; ... } else { ... } }
//     void LevelSewer::PasswordPaenlOffVoid() { keypad_.close(); ... }
//
// Build it in start(): it points at the script's own fields.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace mc {

class Keypad {
public:
    using Rule = std::function<bool(const std::vector<int>& presses)>;

    Keypad() = default;
    Keypad(Ref<GameObject>* panel, std::vector<Ref<GameObject>>* dots, Rule accepts)
        : panel_(panel), dots_(dots), accepts_(std::move(accepts)) {}

    void open();
    // A digit key (0 to 9): recorded, and the next dot lights while there is one; later presses
    // are recorded all the same.
    void press(int digit);
    // Enter: true when the rule accepts the presses, which are then left as they are; otherwise
    // the entry is cleared (presses and dots) and the panel stays open.
    bool enter();
    // The close key: the entry is cleared and the panel hidden.
    void close();
    void clear();

    int pressCount() const { return static_cast<int>(presses_.size()); }
    const std::vector<int>& presses() const { return presses_; }

private:
    Ref<GameObject>* panel_ = nullptr;
    std::vector<Ref<GameObject>>* dots_ = nullptr;
    Rule accepts_;
    std::vector<int> presses_;
};

// Every digit that occurs once in the code pressed at least once, and every digit that occurs
// more than once pressed exactly that many times; other keys and the order play no part (the
// sewer's lock).
Keypad::Rule pressedAsInCode(std::string code);
// The code's digits in their order and nothing else (the headmaster's lock).
Keypad::Rule enteredInOrder(std::string code);

}  // namespace mc
