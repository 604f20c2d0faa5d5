#include <gtest/gtest.h>

#include <map>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/ui_system.h"

namespace mc {
namespace {

class Counter : public Component {
    MC_COMPONENT(Counter)
public:
    int clicks = 0;
    void Click() { ++clicks; }
};
void Counter::describe(Schema<Counter>& s) { s.handler("Click", &Counter::Click); }

class Pad : public Component, public PointerReceiver {
    MC_COMPONENT(Pad)
public:
    std::vector<std::string> seen;
    void onPointerDown(int id, Vec2) override { seen.push_back("down " + std::to_string(id)); }
    void onPointerDrag(int id, Vec2, Vec2 d) override { seen.push_back("drag " + std::to_string(id) + " " + std::to_string(int(d.x))); }
    void onPointerUp(int id, Vec2) override { seen.push_back("up " + std::to_string(id)); }
};
void Pad::describe(Schema<Pad>&) {}

struct Ui : ::testing::Test {
    void SetUp() override {
        registerUiComponents();
        Registry::instance().add<Counter>();
        Registry::instance().add<Pad>();
        canvas = &scene.createObject("Canvas");
        canvas->addComponent<Canvas>().referenceResolution = {1280, 720};
        ui.setViewport(1280, 720);
    }
    GameObject& box(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject& o = scene.createObject(name, parent ? parent : canvas);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = anchor;
        rt.position = pos;
        rt.size = size;
        return o;
    }
    Button& button(GameObject& o, Counter& target) {
        o.addComponent<UiImage>();
        auto& b = o.addComponent<Button>();
        HandlerCall call;
        call.target.reset(&target);
        call.handler = "Click";
        b.onClick.push_back(call);
        return b;
    }
    void tap(Vec2 p, int id = -1) {
        ui.queuePointer({PointerEvent::Kind::Down, id, p});
        ui.queuePointer({PointerEvent::Kind::Up, id, p});
        scene.runStarts();
        ui.beginFrame(scene);
    }
    Scene scene{"ui"};
    GameObject* canvas;
    UiSystem ui;
};

TEST_F(Ui, AnchorsPlaceRectsInTheWindowAndScaleWithIt) {
    GameObject& centre = box("Centre", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 100});
    GameObject& corner = box("Corner", nullptr, {1.0f, 1.0f}, {-100, -50}, {200, 100});
    GameObject& fill = scene.createObject("Fill", canvas);
    auto& rt = fill.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.offsetMin = {10, 20};
    rt.offsetMax = {10, 20};
    struct Case {
        int w, h;
        GameObject* o;
        Rect want;
    };
    for (Case c : {Case{1280, 720, &centre, {540, 310, 200, 100}}, Case{1280, 720, &corner, {1080, 620, 200, 100}},
                   Case{2560, 1440, &centre, {1080, 620, 400, 200}}, Case{1280, 720, &fill, {10, 20, 1260, 680}},
                   Case{1920, 720, &centre, {860, 310, 200, 100}}}) {
        ui.setViewport(c.w, c.h);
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

    GameObject& overlay = box("Overlay", nullptr, {0.5f, 0.5f}, {0, 0}, {400, 400});
    overlay.addComponent<UiImage>();
    tap({640, 360});
    EXPECT_EQ(counter.clicks, 1) << "an image on top blocks the pointer";
    overlay.setActive(false);
    tap({640, 360}, 7);
    EXPECT_EQ(counter.clicks, 2) << "a finger clicks as the mouse does";

    ui.queuePointer({PointerEvent::Kind::Down, -1, {640, 360}});
    ui.queuePointer({PointerEvent::Kind::Up, -1, {10, 10}});
    ui.beginFrame(scene);
    EXPECT_EQ(counter.clicks, 2) << "released off the button";
}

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

// A painter with a monospaced font: each character (code point) is 0.6 of the pixel size wide,
// a line 1.2 high; it records the size every text is drawn at.
class MeasuringPainter : public UiPainter {
public:
    static float widthOf(const std::string& s, float px) {
        int n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return 0.6f * static_cast<float>(wholePx(px)) * static_cast<float>(n);
    }
    static int wholePx(float px) { return static_cast<int>(px + 0.5f); }
    void fill(const Rect&, Color, const std::string&) override {}
    void text(const Rect&, const std::string& utf8, float pixelSize, Color, const std::string&, const std::string&,
              bool) override {
        drawnAt[utf8] = pixelSize;
    }
    Vec2 measure(const std::string& utf8, float px, float wrapWidth) override {
        ++measured;
        float line = 1.2f * static_cast<float>(wholePx(px));
        if (wrapWidth <= 0.0f) return {widthOf(utf8, px), line};
        int lines = 1;
        float x = 0.0f;
        for (size_t start = 0; start <= utf8.size();) {  // greedy by words, as the renderer breaks
            size_t end = std::min(utf8.find(' ', start), utf8.size());
            float w = widthOf(utf8.substr(start, end - start), px);
            if (x > 0.0f && x + widthOf(" ", px) + w > wrapWidth) ++lines, x = w;
            else x += (x > 0.0f ? widthOf(" ", px) : 0.0f) + w;
            start = end + 1;
        }
        return {wrapWidth, line * static_cast<float>(lines)};
    }
    std::map<std::string, float> drawnAt;
    int measured = 0;
};

TEST_F(Ui, ALabelShrinksToFitItsBoxWithoutBreakingAWordButNeverBelowItsMinimum) {
    struct Case {
        const char* text;
        Vec2 box;
        float fontSize;
        float drawnAt;
    };
    const Case cases[] = {
        {"OK", {200, 60}, 28, 28},               // fits as set
        {"ПОДСКАЗКА", {100, 60}, 28, 18},          // 9 x 0.6 x 18 = 97 <= 100; at 19 it is 103
        {"NEW GAME", {100, 60}, 28, 25},           // two lines: 2 x 1.2 x 25 = 60; at 26 they are 62
        {"EIN SEHR LANGER SATZ", {200, 40}, 28, 16},  // on one line at 16; two lines are too high
        {"WIEDERBELEBUNGSVERSUCH", {60, 60}, 28, 16},  // fits at no size: the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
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
    scene.find("Canvas/OK")->getComponent<Text>()->text = "ABCDEFGHIJKLMNOPQRSTUV";
    ui.draw(scene, painter);
    EXPECT_LT(painter.drawnAt["ABCDEFGHIJKLMNOPQRSTUV"], 28.0f) << "a new text is fitted again";
}

TEST_F(Ui, APainterThatCannotMeasureDrawsTextsAtTheirSetSize) {
    struct Recording : UiPainter {
        void fill(const Rect&, Color, const std::string&) override {}
        void text(const Rect&, const std::string&, float px, Color, const std::string&, const std::string&, bool) override {
            sizes.push_back(px);
        }
        std::vector<float> sizes;
    } painter;
    GameObject& o = box("Long", nullptr, {0.5f, 0.5f}, {0, 0}, {20, 20});
    o.addComponent<Text>().text = "WIEDERBELEBUNGSVERSUCH";
    ui.draw(scene, painter);
    ASSERT_EQ(painter.sizes.size(), 1u);
    EXPECT_EQ(painter.sizes[0], 24.0f);
}

TEST_F(Ui, AChoiceButtonShowsTheChosenOneHighlightedWithAFullStrengthLabel) {
    struct Recording : UiPainter {
        void fill(const Rect&, Color c, const std::string&) override { fills.push_back(c); }
        void text(const Rect&, const std::string&, float, Color c, const std::string&, const std::string&, bool) override {
            texts.push_back(c);
        }
        std::vector<Color> fills, texts;
    };
    Counter counter;
    GameObject& o = box("Choice", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 40});
    Button& b = button(o, counter);
    b.interactable = false;
    GameObject& label = scene.createObject("Label", &o);
    label.addComponent<RectTransform>();
    label.addComponent<Text>().text = "HIGH";
    for (bool choice : {false, true}) {
        b.showsChoice = choice;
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

}  // namespace
}  // namespace mc
