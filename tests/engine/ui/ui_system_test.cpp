/*
 * Tests how the UI lays out boxes, routes pointers and keys to them, captures the mouse and draws
 * labels, on a small scene built in code. Pointer tests either queue events straight into the
 * UiSystem or send device events through the shared input state first, which also shows what the
 * UI leaves for the game. Results are read back from components that record their calls, from
 * painters that record what they are asked to draw, and from the rects of the last layout. Input
 * state, mouse capture and key remapping are shared by the whole process, so a test that changes
 * them has to put them back. Key hint tests need no scene: they call a static function on a bare
 * button.
 */
#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/key_remap.h"
#include "engine/input/mouse_capture.h"

namespace mc {
namespace {

// The target of a button's click: it turns each handler call into a number a test can compare.
// Several can sit on one object, so that each button in a test has its own count.
class Counter : public Component {
    MC_COMPONENT(Counter)
public:
    int clicks = 0;
    void Click() { ++clicks; }
};
// The handler is found by this string, so it must stay the same as the one button() writes into
// its HandlerCall.
void Counter::describe(Schema<Counter>& s) { s.handler("Click", &Counter::Click); }

// Records the pointer calls it gets as short strings, in order, so one comparison checks kind,
// pointer id and sequence together. Positions are left out; a test that needs to know where a
// pointer went reads it from the drag distance.
class Pad : public Component, public PointerReceiver {
    MC_COMPONENT(Pad)
public:
    std::vector<std::string> seen;
    void onPointerDown(int id, Vec2) override { seen.push_back("down " + std::to_string(id)); }
    void onPointerDrag(int id, Vec2, Vec2 d) override {
        // Only the horizontal part is kept, cut to a whole number: a move from x 960 to 990 by
        // pointer 2 becomes "drag 2 30".
        seen.push_back("drag " + std::to_string(id) + " " + std::to_string(int(d.x)));
    }
    void onPointerUp(int id, Vec2) override { seen.push_back("up " + std::to_string(id)); }
};
void Pad::describe(Schema<Pad>&) {}

// The 3D view's stand-in: a receiver that counts as a look surface.
class View : public Pad {
    MC_COMPONENT(View)
public:
    // A left press here may capture the mouse. The press that does so is not passed on, which a
    // test checks by finding the inherited record still empty.
    bool isLookSurface() const override { return true; }
};
void View::describe(Schema<View>&) {}

// A control only a finger uses, as the stick and the look field say of themselves.
class Stick : public Pad {
    MC_COMPONENT(Stick)
public:
    // This answer alone is enough to hide the object while another device is in use; it needs no
    // TouchControl component beside it.
    bool isTouchControl() const override { return true; }
};
void Stick::describe(Schema<Stick>&) {}

// Each test gets a new scene, canvas and UiSystem, but the input state and the mouse capture
// outlive them. Both are therefore reset before and after every test, or a key held in one would
// still be down in the next.
struct Ui : ::testing::Test {
    void SetUp() override {
        registerUiComponents();
        Registry::instance().add<Counter>();
        Registry::instance().add<Pad>();
        Registry::instance().add<View>();
        Registry::instance().add<Stick>();
        frameInput() = InputState{};
        mouseCapture().reset();
        canvas = &scene.createObject("Canvas");
        // The same size as the viewport set below, so the scale is 1 and the numbers in the tests
        // are both canvas units and window pixels.
        canvas->addComponent<Canvas>().referenceResolution = {1280, 720};
        ui.setViewport(1280, 720);
    }
    // Makes a box with both anchors on one point, so it keeps its size and its centre lies at the
    // anchor plus pos. With anchor {0.25, 0.5} and pos {0, 0} the centre is at 320, 360. A null
    // parent means the canvas. Call order matters: a sibling made later lies on top of an earlier
    // one.
    GameObject& box(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject& o = scene.createObject(name, parent ? parent : canvas);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.position = pos;
        rt.size = size;
        return o;
    }
    // Gives the object an image and a button whose click calls Click on the target. The button is
    // returned so that a test can set its keys or switch it off.
    Button& button(GameObject& o, Counter& target) {
        o.addComponent<UiImage>();
        auto& b = o.addComponent<Button>();
        HandlerCall call;
        call.target.reset(&target);
        call.handler = "Click";
        b.onClick.push_back(call);
        return b;
    }
    // Press and release at one point, both handled in a single frame. The events go straight to
    // the UiSystem and bypass the shared input state, so this does not show what the game would
    // see. Id -1 is the mouse; a finger has an id of its own.
    void tap(Vec2 p, int id = -1) {
        ui.queuePointer({PointerEvent::Kind::Down, id, p});
        ui.queuePointer({PointerEvent::Kind::Up, id, p});
        scene.runStarts();
        ui.beginFrame(scene);
    }
    void TearDown() override {
        frameInput() = InputState{};
        mouseCapture().reset();
    }
    // One frame of device events, as InputSystem hands them on.
    void frame(const std::vector<InputEvent>& events) {
        // The input state has to be updated first: beginFrame reads this frame's presses from it
        // and takes out those the UI uses. What a test reads after this call is what is left for
        // the game.
        frameInput().update(events);
        scene.runStarts();
        ui.beginFrame(scene);
    }
    Scene scene{"ui"};
    GameObject* canvas;
    UiSystem ui;
};

// Covers a point anchor, a corner anchor and a stretched box at several window sizes. Corner: the
// anchor is at 1280, 720, the centre at 1180, 670, so the top left is at 1080, 620.
TEST_F(Ui, AnchorsPlaceRectsInTheWindowAndScaleWithIt) {
    GameObject& centre = box("Centre", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
    GameObject& corner = box("Corner", nullptr, {1.0f, 1.0f}, {-100, -50}, {200, 100});
    GameObject& fill = scene.createObject("Fill", canvas);
    auto& rt = fill.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // With the anchors on opposite corners the offsets are insets, and both count inwards: the
    // width is 1280 - 10 - 10 = 1260 and the height 720 - 20 - 20 = 680.
    rt.offsetMin = {10, 20};
    rt.offsetMax = {10, 20};
    struct Case {
        int w, h;
        GameObject* o;
        Rect want;
    };
    // At 2560 x 1440 the scale is 2, so the 200 x 100 box becomes 400 x 200 around 1280, 720. At
    // 1920 x 720 only the width grows: the scale stays 1 and the box just moves to the new centre,
    // 960 - 100 = 860.
    for (Case c : {Case{1280, 720, &centre, {540, 310, 200, 100}}, Case{1280, 720, &corner, {1080, 620, 200, 100}},
                   Case{2560, 1440, &centre, {1080, 620, 400, 200}}, Case{1280, 720, &fill, {10, 20, 1260, 680}},
                   Case{1920, 720, &centre, {860, 310, 200, 100}}}) {
        ui.setViewport(c.w, c.h);
        // Rects are worked out here, so after a change of viewport the layout must run before
        // rectOf is asked.
        ui.layout(scene);
        Rect r = *ui.rectOf(*c.o);
        EXPECT_NEAR(r.x, c.want.x, 0.01f) << c.o->name << " " << c.w;
        EXPECT_NEAR(r.y, c.want.y, 0.01f) << c.o->name << " " << c.w;
        EXPECT_NEAR(r.width, c.want.width, 0.01f) << c.o->name << " " << c.w;
        EXPECT_NEAR(r.height, c.want.height, 0.01f) << c.o->name << " " << c.w;
    }
}

TEST_F(Ui, ATapClicksTheTopmostLiveInteractableButtonOnly) {
    GameObject& logic = scene.createObject("Logic");
    auto& counter = logic.addComponent<Counter>();
    Button& b = button(box("Button", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100}), counter);
    tap({640, 360});
    EXPECT_EQ(counter.clicks, 1);
    tap({10, 10});
    EXPECT_EQ(counter.clicks, 1) << "outside the button";

    b.interactable = false;
    tap({640, 360});
    EXPECT_EQ(counter.clicks, 1) << "not interactable";
    b.interactable = true;

    // Made after the button, so it lies above it and covers it whole. It has an image but no
    // button or receiver, and still stops the pointer.
    GameObject& overlay = box("Overlay", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 400});
    overlay.addComponent<UiImage>();
    tap({640, 360});
    EXPECT_EQ(counter.clicks, 1) << "an image on top blocks the pointer";
    overlay.setActive(false);
    tap({640, 360}, 7);
    EXPECT_EQ(counter.clicks, 2) << "a finger clicks as the mouse does";

    // The press lands on the button and only the release misses it, so this shows that a click
    // needs both ends on the button.
    ui.queuePointer({PointerEvent::Kind::Down, -1, {640, 360}});
    ui.queuePointer({PointerEvent::Kind::Up, -1, {10, 10}});
    ui.beginFrame(scene);
    EXPECT_EQ(counter.clicks, 2) << "released off the button";
}

// The events of two pointers are mixed within one frame, so they can only be told apart by id. The
// queued moves carry positions, and the drag distance is taken from the pointer's last one: 300 -
// 320 = -20 for pointer 1. That pointer is never released, so its record has no "up".
TEST_F(Ui, ReceiversGetTheirOwnPointersById) {
    GameObject& left = box("Left", nullptr, {0.25f, 0.5f}, {0, 0}, {400, 400});
    auto& pad = left.addComponent<Pad>();
    GameObject& right = box("Right", nullptr, {0.75f, 0.5f}, {0, 0}, {400, 400});
    auto& look = right.addComponent<Pad>();
    scene.runStarts();
    ui.queuePointer({PointerEvent::Kind::Down, 1, {320, 360}});
    ui.queuePointer({PointerEvent::Kind::Down, 2, {960, 360}});
    ui.queuePointer({PointerEvent::Kind::Move, 2, {990, 360}});
    ui.queuePointer({PointerEvent::Kind::Move, 1, {300, 360}});
    ui.queuePointer({PointerEvent::Kind::Up, 2, {990, 360}});
    ui.beginFrame(scene);
    EXPECT_EQ(pad.seen, (std::vector<std::string>{"down 1", "drag 1 -20"}));
    EXPECT_EQ(look.seen, (std::vector<std::string>{"down 2", "drag 2 30", "up 2"}));
}

TEST_F(Ui, AKeyPressesTheTopmostReachableButtonThatListsItAndNothingElseSeesThePress) {
    GameObject& logic = scene.createObject("Logic");
    auto& under = logic.addComponent<Counter>();
    auto& over = logic.addComponent<Counter>();
    auto& hidden = logic.addComponent<Counter>();
    auto& other = logic.addComponent<Counter>();
    // Door and Item overlap and list the same keys, and Item is made later, so it is on top.
    // Behind lies wholly under Panel, which has no keys but makes the button unreachable. Guns is
    // reachable but lists another key.
    button(box("Door", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100}), under).keys = {"E", "PadSouth"};
    button(box("Item", nullptr, {0.5f, 0.5f}, {0, 20}, {200, 100}), over).keys = {"E", "PadSouth"};
    button(box("Behind", nullptr, {0.2f, 0.2f}, {0, 0}, {100, 100}), hidden).keys = {"E"};
    box("Panel", nullptr, {0.2f, 0.2f}, {0, 0}, {300, 300}).addComponent<UiImage>();
    button(box("Guns", nullptr, {0.9f, 0.9f}, {0, 0}, {100, 100}), other).keys = {"Tab"};

    frame({InputEvent::keyDown(Key::E)});
    EXPECT_EQ(over.clicks, 1) << "the topmost of the two";
    EXPECT_EQ(under.clicks + hidden.clicks + other.clicks, 0);
    // Only the press is taken away. The key still counts as held, as the next check shows, so code
    // that asks isDown is not affected.
    EXPECT_FALSE(frameInput().pressedThisFrame(Key::E)) << "the button took the press";
    EXPECT_TRUE(frameInput().isDown(Key::E));

    // An empty frame moves the input state on: E is still down but no longer newly pressed, so the
    // button must not fire again.
    frame({});
    EXPECT_EQ(over.clicks, 1) << "held, not pressed again";
    frame({InputEvent::keyUp(Key::E), InputEvent::gamepadDown(GamepadButton::South)});
    EXPECT_EQ(over.clicks, 2) << "the gamepad's A";

    frame({InputEvent::keyDown(Key::Q)});
    EXPECT_TRUE(frameInput().pressedThisFrame(Key::Q)) << "a key no button lists reaches the game";
}

TEST_F(Ui, AClickInTheViewCapturesTheMouseWhereOfferedAndTheClickReachesNothing) {
    GameObject& logic = scene.createObject("Logic");
    auto& counter = logic.addComponent<Counter>();
    button(box("Button", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100}), counter);
    auto& stick = box("Stick", nullptr, {0.1f, 0.8f}, {0, 0}, {200, 200}).addComponent<Pad>();
    auto& view = box("Look", nullptr, {0.8f, 0.5f}, {0, 0}, {300, 300}).addComponent<View>();
    // Press and release come in separate frames, as a slow click would, so that capture on the
    // press can be told from anything the release does.
    auto click = [&](Vec2 p) {
        frame({InputEvent::mouseDown(MouseButton::Left, p)});
        frame({InputEvent::mouseUp(MouseButton::Left, p)});
    };

    click({20, 20});
    EXPECT_FALSE(mouseCapture().captured()) << "nothing offers capture (a menu)";
    // Capture must be offered before a click can take the mouse; after a reset it is not, which is
    // why the same kind of click above did nothing.
    mouseCapture().setOffered(true);
    click({640, 360});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_FALSE(mouseCapture().captured()) << "a HUD button takes the click";
    // The centre of the Stick box: 0.1 x 1280 = 128 and 0.8 x 720 = 576.
    click({128, 576});
    EXPECT_EQ(stick.seen, (std::vector<std::string>{"down -1", "up -1"}));
    EXPECT_FALSE(mouseCapture().captured()) << "a touch control takes the click";

    // On the look surface, on press: captured, and the game never sees the button go down, nor
    // the way the pointer came to the click as a turn of the view.
    frame({InputEvent::mouseMove({1024, 360}, {300, -40}), InputEvent::mouseDown(MouseButton::Left, {1024, 360})});
    EXPECT_TRUE(mouseCapture().captured());
    EXPECT_EQ(frameInput().mouseDelta(), Vec2{});
    EXPECT_TRUE(view.seen.empty());
    EXPECT_FALSE(frameInput().isDown(MouseButton::Left));
    EXPECT_FALSE(frameInput().pressedThisFrame(MouseButton::Left));
    frame({InputEvent::mouseUp(MouseButton::Left, {1024, 360})});
    // The game never saw this button go down, so it must not see it come up either: a release
    // without a press would reach it as an event of its own.
    EXPECT_FALSE(frameInput().releasedThisFrame(MouseButton::Left));

    // Captured, the mouse is no pointer: the next click is the game's (a shot), not the button's.
    frame({InputEvent::mouseDown(MouseButton::Left, {640, 360})});
    EXPECT_TRUE(frameInput().isDown(MouseButton::Left));
    frame({InputEvent::mouseUp(MouseButton::Left, {640, 360})});
    EXPECT_EQ(counter.clicks, 1);

    // Paused and resumed: captured again; released for good, a resume does not capture.
    mouseCapture().suspend();
    EXPECT_FALSE(mouseCapture().captured());
    mouseCapture().resume();
    EXPECT_TRUE(mouseCapture().captured());
    // Unlike suspend, release forgets that the mouse was held, so the resume after it has nothing
    // to restore.
    mouseCapture().release();
    mouseCapture().resume();
    EXPECT_FALSE(mouseCapture().captured());

    click({20, 20});
    EXPECT_TRUE(mouseCapture().captured()) << "bare 3D view, outside every control";

    // A quick click, down and up within one frame, captures as well, and the next press fires.
    mouseCapture().release();
    frame({InputEvent::mouseDown(MouseButton::Left, {20, 20}), InputEvent::mouseUp(MouseButton::Left, {20, 20})});
    EXPECT_TRUE(mouseCapture().captured());
    // Both halves of the click are swallowed even when they arrive together, so no stray release
    // is left in the frame that captures.
    EXPECT_FALSE(frameInput().releasedThisFrame(MouseButton::Left));
    frame({InputEvent::mouseDown(MouseButton::Left, {20, 20})});
    EXPECT_TRUE(frameInput().pressedThisFrame(MouseButton::Left));
}

// Keeps the drawn strings in drawing order. It does not override measure, so labels reach it at
// their set size.
struct TextRecorder : UiPainter {
    std::vector<std::string> texts;
    void fill(const Rect&, Color, const std::string&) override {}
    void text(const Rect&, const std::string& utf8, float, Color, const std::string&, const std::string&,
              bool) override {
        texts.push_back(utf8);
    }
};

// The hint is put before the label only when drawn: a translated label keeps it, and the label's
// own text stays what the translation wrote.
TEST_F(Ui, AButtonsLabelIsDrawnWithItsKeyInFront) {
    GameObject& logic = scene.createObject("Logic");
    auto& counter = logic.addComponent<Counter>();
    GameObject& door = box("Door", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // The keys are on the button while the text is on its child, so the drawing has to find the
    // hint through the parent.
    button(door, counter).keys = {"E", "PadSouth"};
    GameObject& label = box("Label", &door, {0.5f, 0.5f}, {0, 0}, {200, 100});
    Text& text = label.addComponent<Text>();
    text.text = "\u00d6FFNEN";
    scene.runStarts();
    TextRecorder painter;
    ui.draw(scene, painter);
    EXPECT_EQ(painter.texts, (std::vector<std::string>{"E  \u00d6FFNEN"}));
    EXPECT_EQ(text.text, "\u00d6FFNEN");
}

// The hint is the first keyboard key in the list, wherever it stands: with PadSouth before Tab it
// is still TAB. Without a keyboard key the label is left alone, and an empty label stays empty
// instead of showing a bare key. A label equal to its key is not doubled, but "GİR" differs from
// "ENTER" and gets the hint.
TEST(UiKeyHint, TheFirstKeyboardKeyIsShownBeforeTheLabel) {
    Button b;
    struct Case {
        std::vector<std::string> keys;
        std::string text, shown;
    };
    for (const Case& c :
         {Case{{"E", "PadSouth"}, "OPEN", "E  OPEN"}, Case{{"PadSouth", "Tab"}, "GUNS", "TAB  GUNS"},
          Case{{"Digit3"}, "REVOLVER", "3  REVOLVER"}, Case{{"PadStart"}, "PAUSE", "PAUSE"}, Case{{"E"}, "", ""},
          // A keypad's keys are labelled with their own key: shown once.
          Case{{"Digit7"}, "7", "7"}, Case{{"Enter"}, "ENTER", "ENTER"}, Case{{"Enter"}, "GİR", "ENTER  GİR"}}) {
        b.keys = c.keys;
        EXPECT_EQ(UiSystem::labelWithKeyHint(b, c.text), c.shown);
    }
}

// The game words named keys in the player's language; letters and digits never reach it.
TEST(UiKeyHint, NamedKeysAreWordedAndLettersAndDigitsShownAsTheyAre) {
    // Knows one word and marks whatever else it is asked with a question mark. A mark in the
    // result therefore proves that the function was called, and "?ESC" also shows which label it
    // was given.
    auto german = [](const std::string& label) { return label == "SPACE" ? "LEERTASTE" : "?" + label; };
    Button b;
    b.keys = {"Space", "Enter"};
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "HAUPTMENÜ", german), "LEERTASTE  HAUPTMENÜ");
    b.keys = {"Escape"};
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "SCHLIESSEN", german), "?ESC  SCHLIESSEN");
    for (const char* key : {"E", "Digit4"}) {
        b.keys = {key};
        EXPECT_EQ(UiSystem::labelWithKeyHint(b, "X", german).find('?'), std::string::npos) << key;
    }
}

// What the scene loader asks of each name in a button's `keys`.
TEST(UiKeyHint, AMisspeltKeyIsRefusedWhenTheSceneIsRead) {
    // This test does not use the fixture, so it has to register the components itself before it
    // can look up Button.
    registerUiComponents();
    const FieldInfo* keys = Registry::instance().find("Button")->field("keys");
    ASSERT_NE(keys, nullptr);
    // An empty answer means the name is accepted; otherwise it is the text of the refusal. Names
    // are matched with their case, so "e" is refused though "E" is good, and a bare "Pad" or an
    // empty name is no key.
    for (const char* good : {"E", "Tab", "Space", "Digit8", "PadSouth", "PadStart"})
        EXPECT_EQ(keys->refuses(good), "") << good;
    for (const char* bad : {"Spcae", "e", "PadA", "Pad", ""}) EXPECT_NE(keys->refuses(bad), "") << bad;
}

// A painter with a monospaced font: each character (code point) is 0.6 of the pixel size wide,
// a line 1.2 high; it records the size every text is drawn at.
class MeasuringPainter : public UiPainter {
public:
    // Counts characters, not bytes, by skipping the UTF-8 continuation bytes, whose top two bits
    // are 10. "ПОДСКАЗКА" is 18 bytes but 9 characters, so at 18 pixels it is 9 x 0.6 x 18 = 97.2
    // wide.
    static float widthOf(const std::string& s, float px) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return 0.6f * static_cast<float>(wholePx(px)) * static_cast<float>(n);
    }
    // Rounds to the nearest whole pixel, for sizes that are not negative: 18.4 measures as 18 and
    // 18.5 as 19.
    static int wholePx(float px) { return static_cast<int>(px + 0.5f); }
    void fill(const Rect&, Color, const std::string&) override {}
    void text(const Rect&, const std::string& utf8, float pixelSize, Color, const std::string&, const std::string&,
              bool) override {
        drawnAt[utf8] = pixelSize;
    }
    // A wrapWidth of zero or less means one unbroken line. With wrapping, the width returned is
    // wrapWidth itself, even if a word is longer than that, so only a call without wrapping shows
    // that a word does not fit.
    Vec2 measure(const std::string& utf8, float px, float wrapWidth) override {
        ++measured;
        float line = 1.2f * static_cast<float>(wholePx(px));
        if (wrapWidth <= 0.0f) return {widthOf(utf8, px), line};
        int lines = 1;
        float x = 0.0f;
        // The last word ends at the size of the string, which puts start one past it and ends the
        // loop. "NEW GAME" at 25 pixels in a width of 100: 45 + 15 + 60 = 120 is too wide, so it
        // takes two lines, 60 high.
        for (size_t start = 0; start <= utf8.size();) {  // greedy by words, as the renderer breaks
            size_t end = std::min(utf8.find(' ', start), utf8.size());
            float w = widthOf(utf8.substr(start, end - start), px);
            // The first word on a line never breaks, however long it is; otherwise an overlong
            // word would count an empty line before it.
            if (x > 0.0f && x + widthOf(" ", px) + w > wrapWidth)
                ++lines, x = w;
            else
                x += (x > 0.0f ? widthOf(" ", px) : 0.0f) + w;
            start = end + 1;
        }
        return {wrapWidth, line * static_cast<float>(lines)};
    }
    std::map<std::string, float> drawnAt;
    // Counts the calls, so that a test can see whether a fitted size was kept or worked out again.
    int measured = 0;
};

TEST_F(Ui, ALabelShrinksToFitItsBoxWithoutBreakingAWordButNeverBelowItsMinimum) {
    struct Case {
        const char* text;
        Vec2 box;
        float fontSize;
        float drawnAt;
    };
    // The boxes differ in what limits the size: nothing, the longest word, the height, or the
    // minimum. For the fourth, 20 characters at 16 are 192 wide; at 17 they are 204, over 200, and
    // two lines would be 40.8 high, over 40.
    const Case cases[] = {
        {"OK", {200, 60}, 28, 28},                     // fits as set
        {"ПОДСКАЗКА", {100, 60}, 28, 18},              // 9 x 0.6 x 18 = 97 <= 100; at 19 it is 103
        {"NEW GAME", {100, 60}, 28, 25},               // two lines: 2 x 1.2 x 25 = 60; at 26 they are 62
        {"EIN SEHR LANGER SATZ", {200, 40}, 28, 16},   // on one line at 16; two lines are too high
        {"WIEDERBELEBUNGSVERSUCH", {60, 60}, 28, 16},  // fits at no size: the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is also the object's name, which is how "Canvas/OK" is found further down.
        GameObject& o = box(c.text, nullptr, {0.5f, 0.5f}, {0, 0}, c.box);
        Text& t = o.addComponent<Text>();
        t.text = c.text;
        t.fontSize = c.fontSize;
    }
    MeasuringPainter painter;
    ui.draw(scene, painter);
    for (const Case& c : cases) EXPECT_EQ(painter.drawnAt[c.text], c.drawnAt) << c.text;
    int measuredOnce = painter.measured;
    ui.draw(scene, painter);
    EXPECT_EQ(painter.measured, measuredOnce) << "an unchanged label is not measured again";
    // 22 letters without a space need 22 x 0.6 x 28 = 369.6 at the set size, far over the box's
    // 200, so a size kept from the old text "OK" would show up as 28.
    scene.find("Canvas/OK")->getComponent<Text>()->text = "ABCDEFGHIJKLMNOPQRSTUV";
    ui.draw(scene, painter);
    EXPECT_LT(painter.drawnAt["ABCDEFGHIJKLMNOPQRSTUV"], 28.0f) << "a new text is fitted again";
}

TEST_F(Ui, AButtonsKeyInFrontOfItsLabelIsFittedWithIt) {
    Counter counter;
    GameObject& o = box("Hint", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 60});
    Button& b = button(o, counter);
    b.keys = {"E"};
    GameObject& label = scene.createObject("Label", &o);
    auto& rt = label.addComponent<RectTransform>();
    // Stretched over the button with no offsets, so the label has the button's full 100 x 60 to
    // fit into.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    Text& t = label.addComponent<Text>();
    t.text = "ABCDEFGH";  // alone it fits at 20 (8 x 0.6 x 20 = 96)
    t.fontSize = 28;
    // Lower than the answer expected below, 15. With the minimum of 16 that the test above relies
    // on, the size would stop there and the check could not tell fitting from clamping.
    t.minFontSize = 8;
    t.wrap = false;  // one line: the key and the label side by side
    MeasuringPainter painter;
    ui.draw(scene, painter);
    const std::string shown = UiSystem::labelWithKeyHint(b, t.text);
    ASSERT_NE(shown, t.text);
    ASSERT_TRUE(painter.drawnAt.count(shown));
    // The shown text "E  ABCDEFGH" has 11 characters, so 100.5 / 6.6 = 15.2, floored to 15, where
    // the line is 99 wide. Using size() as the character count holds only while the text is plain
    // ASCII.
    float longest = 100.5f / (0.6f * static_cast<float>(shown.size()));
    EXPECT_EQ(painter.drawnAt[shown], std::floor(longest)) << "the key's letters take room on the line too";
}

TEST_F(Ui, APainterThatCannotMeasureDrawsTextsAtTheirSetSize) {
    struct Recording : UiPainter {
        void fill(const Rect&, Color, const std::string&) override {}
        void text(const Rect&, const std::string&, float px, Color, const std::string&, const std::string&,
                  bool) override {
            sizes.push_back(px);
        }
        std::vector<float> sizes;
    } painter;
    GameObject& o = box("Long", nullptr, {0.5f, 0.5f}, {0, 0}, {20, 20});
    o.addComponent<Text>().text = "WIEDERBELEBUNGSVERSUCH";
    ui.draw(scene, painter);
    ASSERT_EQ(painter.sizes.size(), 1u);
    // The default font size, since the test sets none. The word is far too long for the 20 x 20
    // box, so any attempt at fitting would change this number.
    EXPECT_EQ(painter.sizes[0], 24.0f);
}

TEST_F(Ui, AChoiceButtonShowsTheChosenOneHighlightedWithAFullStrengthLabel) {
    struct Recording : UiPainter {
        void fill(const Rect&, Color c, const std::string&) override { fills.push_back(c); }
        void text(const Rect&, const std::string&, float, Color c, const std::string&, const std::string&,
                  bool) override {
            texts.push_back(c);
        }
        std::vector<Color> fills, texts;
    };
    Counter counter;
    GameObject& o = box("Choice", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 40});
    Button& b = button(o, counter);
    // The button is disabled in both rounds, so showsChoice alone decides between the disabled
    // look and the chosen one.
    b.interactable = false;
    GameObject& label = scene.createObject("Label", &o);
    label.addComponent<RectTransform>();
    label.addComponent<Text>().text = "HIGH";
    for (bool choice : {false, true}) {
        b.showsChoice = choice;
        // A new painter each round, so the counts below are for one draw: one fill for the
        // button's image and one text for its label.
        Recording painter;
        ui.draw(scene, painter);
        ASSERT_EQ(painter.fills.size(), 1u);
        ASSERT_EQ(painter.texts.size(), 1u);
        if (choice) {
            EXPECT_EQ(painter.fills[0].r, b.chosenColor.r);
            EXPECT_EQ(painter.texts[0].a, 1.0f);
        } else {
            EXPECT_EQ(painter.fills[0].r, b.disabledColor.r);
            EXPECT_LT(painter.texts[0].a, 0.5f) << "a plain disabled button greys its label";
        }
    }
}

// The touch layer follows the device in use: hidden from the first key, mouse motion or pad
// press, back with the first finger, which also reaches the control it lands on.
TEST_F(Ui, TouchControlsShowOnlyWhileTouchIsTheDeviceInUse) {
    Counter reload, interact;
    GameObject& marked = box("Reload", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
    button(marked, reload);
    // Marks an ordinary button as part of the touch layer. Stick below says the same through its
    // receiver, and Prompt does neither, so the test covers both ways in and the case that stays
    // visible.
    marked.addComponent<TouchControl>();
    GameObject& label = box("Label", &marked, {0.5f, 0.5f}, {0, 0}, {50, 20});
    GameObject& stick = box("Stick", nullptr, {0.5f, 0.5f}, {300, 0}, {100, 100});
    stick.addComponent<UiImage>();
    stick.addComponent<Stick>();
    GameObject& prompt = box("Prompt", nullptr, {0.5f, 0.5f}, {0, 200}, {100, 40});
    button(prompt, interact);

    struct Case {
        InputEvent event;
        bool shown;
    };
    // The order of the rows matters, since each starts from the device the previous one left in
    // use. The lifted finger is expected hidden because the mouse was last, and the tiny axis
    // value shown because a finger was.
    const Case cases[] = {
        {InputEvent::keyDown(Key::W), false},
        {InputEvent::fingerDown(0, {10, 10}), true},
        {InputEvent::mouseMove({5, 5}, {3, 0}), false},
        {InputEvent::fingerUp(0, {10, 10}), false},  // a finger lifting is no new touch
        {InputEvent::fingerDown(1, {10, 10}), true},
        {InputEvent::mouseMove({5, 5}, {0, 0}), true},              // the window placing the pointer: no hand
        {InputEvent::gamepadAxis(GamepadAxis::LeftX, 0.1f), true},  // a resting stick drifting
        {InputEvent::gamepadAxis(GamepadAxis::RightY, -0.8f), false},
        {InputEvent::fingerDown(2, {10, 10}), true},
        {InputEvent::gamepadDown(GamepadButton::South), false},
    };
    for (const Case& c : cases) {
        frame({c.event});
        SCOPED_TRACE(formatInputEvent(c.event));
        EXPECT_EQ(ui.rectOf(marked).has_value(), c.shown);
        EXPECT_EQ(ui.rectOf(label).has_value(), c.shown) << "what lies under a touch control goes with it";
        EXPECT_EQ(ui.rectOf(stick).has_value(), c.shown);
        EXPECT_TRUE(ui.rectOf(prompt).has_value()) << "a prompt shows for every device";
    }
    // Whatever a script paints on the control, it stays out of a desktop player's view and hand.
    marked.getComponent<UiImage>()->color = {1, 0, 0, 1};
    frame({InputEvent::keyDown(Key::A)});
    EXPECT_FALSE(ui.rectOf(marked));
    EXPECT_EQ(ui.receiverAt({640, 360}), nullptr);
    // The first touch both brings the layer back and presses what it lands on.
    frame({InputEvent::fingerDown(3, {640, 360}), InputEvent::fingerUp(3, {640, 360})});
    EXPECT_EQ(reload.clicks, 1);
}

TEST(UiKeyHint, APadPlayerSeesThePadsButtonAndABoundKeyShowsWhereItWasMoved) {
    Button b;
    b.keys = {"E", "PadSouth"};
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "OPEN", {}, InputDevice::KeyboardMouse), "E  OPEN");
    // The pad buttons are named by position in the list but shown by their letter: PadSouth as A,
    // PadNorth as Y.
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "OPEN", {}, InputDevice::Gamepad), "A  OPEN");
    b.keys = {"Tab", "PadNorth"};
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "WEAPONS", {}, InputDevice::Gamepad), "Y  WEAPONS");
    b.keys = {"V"};
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "WATCH", {}, InputDevice::Gamepad), "WATCH") << "no pad button: no key";
    b.keys = {"E"};
    // The button still lists E; only the hint follows the player's binding.
    keyRemap().bind(Key::E, Key::T);
    EXPECT_EQ(UiSystem::labelWithKeyHint(b, "OPEN"), "T  OPEN");
    // The remapping is shared by the whole process, so without this every later hint for E would
    // read T.
    keyRemap().clear();
}

}  // namespace
}  // namespace mc
