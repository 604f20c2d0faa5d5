/*
 * Tests the window against real SDL: raw events are pushed into SDL's queue, and pollEvents must
 * translate them into the game's own InputEvent stream, in order and without SDL's duplicates.
 * Further tests change the resolution and make window creation fail on purpose. Apart from that
 * last one they use the hidden window of the shared fixture and are skipped when it cannot be
 * made.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace mc {
namespace {

class WindowEvents : public WindowTest {
protected:
    // An ASSERT in a helper returns from the helper only, so after a failed push the test goes on
    // and fails again at the event count.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void drain() { window->pollEvents(); }
};

TEST_F(WindowEvents, DeviceEventsBecomeOneStreamWithoutDuplicates) {
    // Throws away whatever creating the window put in the queue, so that the poll below returns
    // just the pushed events.
    drain();
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    ASSERT_GT(w, 0);

    SDL_Event e{};
    // SDL gives finger positions as fractions of the window. At 320 x 240, (0.5, 0.25) is pixel
    // (160, 60), the same place as the made-up mouse events below.
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);

    // What SDL makes up for the same touch: must not show up as a mouse.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = SDL_TOUCH_MOUSEID;
    e.motion.x = 160;
    e.motion.y = 60;
    push(e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    push(e);

    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.x = 30;
    e.motion.y = 40;
    e.motion.xrel = 2;
    e.motion.yrel = -3;
    push(e);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_W;
    push(e);
    e.key.repeat = 1;  // auto-repeat of the held key
    push(e);
    // Clearing the event also resets repeat; left at 1, the keys that follow would count as
    // auto-repeat and be dropped.
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_0;
    push(e);
    e.key.keysym.scancode = SDL_SCANCODE_F11;
    push(e);
    // The number pad's digits are the digit row's keys (a keypad on screen takes either).
    for (SDL_Scancode pad : {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9}) {
        e.key.keysym.scancode = pad;
        push(e);
    }
    e = {};
    e.type = SDL_KEYUP;
    e.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
    push(e);

    e = {};
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 42;
    e.tfinger.x = 1.0f;
    e.tfinger.y = 1.0f;
    push(e);
    e = {};
    e.type = SDL_QUIT;
    push(e);

    std::vector<InputEvent> got = window->pollEvents();
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    std::vector<InputEvent> expected = {
        InputEvent::fingerDown(0, {0.5f * fw, 0.25f * fh}),  // fingers are numbered from 0 while they touch
        InputEvent::mouseMove({30, 40}, {2, -3}),
        InputEvent::keyDown(Key::W),
        InputEvent::keyDown(Key::Digit0),
        InputEvent::keyDown(Key::F11),
        InputEvent::keyDown(Key::Digit0),
        InputEvent::keyDown(Key::Digit1),
        InputEvent::keyDown(Key::Digit9),
        InputEvent::keyUp(Key::LeftShift),
        InputEvent::fingerUp(0, {fw, fh}),
        InputEvent::quit(),
    };
    // Must be an ASSERT, since the loop indexes both lists by the length of one.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(formatInputEvent(got[i]), formatInputEvent(expected[i])) << "event " << i;
}

TEST_F(WindowEvents, WindowedResolutionChangesTheDrawableSize) {
    ASSERT_TRUE(window->setResolution(400, 300, false));
    drain();
    EXPECT_EQ(window->pixelWidth(), 400);
    EXPECT_EQ(window->pixelHeight(), 300);
    EXPECT_FALSE(window->isFullscreen());
    // A zero width is refused and the size set before stays in force.
    EXPECT_FALSE(window->setResolution(0, 300, false));
    EXPECT_EQ(window->pixelWidth(), 400);
}

TEST(WindowCreate, WithoutAnyVideoDeviceTheErrorSaysSo) {
    // A driver name that no SDL build has stands in for a machine without a display.
    const char* previous = getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned. Afterwards previous
    // serves only to tell whether the variable was set.
    std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "mc-no-such-driver", 1);
    WindowResult r = Window::create(WindowConfig{});
    if (previous)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    // The variable is restored before these checks because the fixture keeps a driver that is
    // already set, so the bogus name would make later window tests in the same process skip.
    EXPECT_EQ(r.window, nullptr);
    EXPECT_NE(r.error.find("no display"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace mc
