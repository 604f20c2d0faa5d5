// Key binding by translation: a moved action arrives from its new key and no longer from its old
// one, a conflict delivers both actions, and binding back restores the key as it was made.
#include "engine/input/key_remap.h"

#include <gtest/gtest.h>

#include "engine/input/input_state.h"

namespace mc {
namespace {

std::string keysOf(const std::vector<InputEvent>& events) {
    std::string out;
    for (const InputEvent& e : events) out += formatInputEvent(e) + ";";
    return out;
}

TEST(KeyRemap, ABoundKeyArrivesAsTheActionsKeyAndTheOldKeyFallsSilent) {
    KeyRemap remap;
    remap.bind(Key::R, Key::T);  // reload on T
    struct Case {
        Key pressed;
        const char* arrives;
    };
    const Case moved[] = {
        {Key::T, "key_down T;key_down R;"},  // T was no action's key of its own: it still arrives
        {Key::R, ""},                        // R's action is on T now
        {Key::E, "key_down E;"},
    };
    for (const Case& c : moved)
        EXPECT_EQ(keysOf(remap.translate({InputEvent::keyDown(c.pressed)})), c.arrives) << keyName(c.pressed);
    EXPECT_EQ(remap.shownKey(Key::R), Key::T);
    EXPECT_EQ(remap.shownKey(Key::E), Key::E);

    // Interact on R as well: R now stands for E alone; swapping the two keys is two binds.
    remap.bind(Key::E, Key::R);
    EXPECT_EQ(keysOf(remap.translate({InputEvent::keyUp(Key::R)})), "key_up E;");
    remap.bind(Key::E, Key::T);
    EXPECT_EQ(keysOf(remap.translate({InputEvent::keyDown(Key::T)})), "key_down T;key_down E;key_down R;")
        << "two actions on one key both arrive: the menu shows it as a conflict";

    remap.bind(Key::R, Key::R);
    remap.bind(Key::E, Key::E);
    std::vector<InputEvent> other = {InputEvent::mouseMove({1, 2}, {1, 1}), InputEvent::keyDown(Key::R)};
    EXPECT_EQ(keysOf(remap.translate(other)), keysOf(other)) << "bound back: as the keys were made";
}

}  // namespace
}  // namespace mc
