/*
 * Exposes the UI components' fields to the reflection schema and holds the arithmetic and
 * per-frame behaviour behind them. Anchors become pixel rectangles here, label sizes are found by
 * bisection and remembered, and a click runs a button's bound handlers. The update() methods write
 * into other components, a button's interactable flag or a fill's anchors, and UiSystem sees the
 * result when it next lays out or draws.
 */
#include "engine/ui/ui_components.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input_event.h"
#include "engine/input/mouse_capture.h"

namespace mc {

void Canvas::describe(Schema<Canvas>& s) {
    s.field("referenceResolution", &Canvas::referenceResolution).field("sortOrder", &Canvas::sortOrder);
}

void RectTransform::describe(Schema<RectTransform>& s) {
    s.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("position", &RectTransform::position)
        .field("size", &RectTransform::size)
        .field("offsetMin", &RectTransform::offsetMin)
        .field("offsetMax", &RectTransform::offsetMax);
}

// Each axis is worked out alone, so a box can be stretched across and fixed in height. The parent
// is in pixels already; only sizes, positions and offsets are scaled. With a parent 1920 wide at x
// 0 and scale 1.5, anchors 0.5 and 0.5, position 100 and size 200 give width 300 and x = 960 + 150
// - 150 = 960. Anchors 0 and 1 with insets of 10 on both sides give x 15 and width 1890.
Rect RectTransform::layout(const Rect& parent, float scale) const {
    float ax0 = parent.x + parent.width * anchorMin.x, ay0 = parent.y + parent.height * anchorMin.y;
    float ax1 = parent.x + parent.width * anchorMax.x, ay1 = parent.y + parent.height * anchorMax.y;
    Rect r;
    if (anchorMin.x == anchorMax.x) {
        r.width = size.x * scale;
        r.x = ax0 + position.x * scale - r.width * 0.5f;
    } else {
        r.x = ax0 + offsetMin.x * scale;
        r.width = (ax1 - offsetMax.x * scale) - r.x;
    }
    if (anchorMin.y == anchorMax.y) {
        r.height = size.y * scale;
        r.y = ay0 + position.y * scale - r.height * 0.5f;
    } else {
        r.y = ay0 + offsetMin.y * scale;
        r.height = (ay1 - offsetMax.y * scale) - r.y;
    }
    return r;
}

void Text::describe(Schema<Text>& s) {
    s.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("minFontSize", &Text::minFontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .oneOf({"left", "center", "right"})
        .field("verticalAlignment", &Text::verticalAlignment)
        .oneOf({"top", "middle", "bottom"})
        .field("wrap", &Text::wrap);
}

float Text::drawSize(const std::string& shown, const Rect& rect, float scale, UiPainter& painter) {
    if (shown != fittedText_ || rect.width != fittedWidth_ || rect.height != fittedHeight_ || scale != fittedScale_ ||
        fontSize != fittedFontSize_) {
        fittedText_ = shown;
        fittedWidth_ = rect.width;
        fittedHeight_ = rect.height;
        fittedScale_ = scale;
        fittedFontSize_ = fontSize;
        float size = fontSize * scale;
        // The lower limit must not exceed the starting size: fontSize 12 with minFontSize 16 at
        // scale 1 passes 12 for both, so a small label is not enlarged.
        fittedSize_ =
            fittedTextSize(painter, shown, size, std::min(size, minFontSize * scale), rect.width, rect.height, wrap);
    }
    return fittedSize_;
}

namespace {
// Pixel sizes are whole: the painter draws at the rounded size.
int wholePixels(float size) { return std::max(1, static_cast<int>(size + 0.5f)); }
}  // namespace

bool textFits(UiPainter& painter, const std::string& text, float pixelSize, float width, float height, bool wrap) {
    float px = static_cast<float>(wholePixels(pixelSize));
    // Half a pixel of slack: the box edge and the glyphs' rounding should not shrink a label.
    float w = width + 0.5f, h = height + 0.5f;
    if (!wrap) {
        Vec2 size = painter.measure(text, px, 0.0f);
        return size.x <= w && size.y <= h;
    }
    // The wrapped height does not tell whether a single word is too wide, so each run between
    // spaces and line breaks is measured by itself. Two separators in a row give an empty run,
    // which is skipped.
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start && painter.measure(text.substr(start, end - start), px, 0.0f).x > w) return false;
        start = end + 1;
    }
    // A wrap width of 0 means one line to the painter, so a box thinner than a pixel wraps at 1
    // instead.
    return painter.measure(text, px, std::max(1.0f, width)).y <= h;
}

float fittedTextSize(UiPainter& painter, const std::string& text, float pixelSize, float minPixelSize, float width,
                     float height, bool wrap) {
    // A zero height for "M" marks a painter that cannot measure; without this check every size
    // would seem to fit or fail for no reason.
    if (text.empty() || painter.measure("M", pixelSize, 0.0f).y <= 0.0f) return pixelSize;
    if (textFits(painter, text, pixelSize, width, height, wrap)) return pixelSize;
    // The full size has just failed, so the search starts one whole pixel below it.
    int lo = wholePixels(minPixelSize), hi = wholePixels(pixelSize) - 1;
    if (lo > hi || !textFits(painter, text, static_cast<float>(lo), width, height, wrap)) return static_cast<float>(lo);
    // Fitting grows with smaller sizes: bisect for the largest size that still fits.
    while (lo < hi) {
        // Rounded up so that lo = mid still advances when the two are neighbours. From 24 down to
        // 16, with 19 the largest that fits: 20 fails, 18 fits, 19 fits, and lo meets hi at 19.
        int mid = (lo + hi + 1) / 2;
        if (textFits(painter, text, static_cast<float>(mid), width, height, wrap))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo);
}

void UiImage::describe(Schema<UiImage>& s) {
    s.field("color", &UiImage::color)
        .field("shape", &UiImage::shape)
        .oneOf({"rect", "rounded", "circle", "frame"})
        .field("raycastTarget", &UiImage::raycastTarget);
}

void Button::describe(Schema<Button>& s) {
    s.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("normalColor", &Button::normalColor)
        .field("disabledColor", &Button::disabledColor)
        .field("keys", &Button::keys)
        .checkedBy([](const std::string& name) -> std::string {
            GamepadButton pad;
            if (keyFromName(name) != Key::Unknown) return "";
            // The prefix is cut before the lookup, so "PadSouth" is looked up as "South". `pad`
            // only receives the result.
            if (name.rfind("Pad", 0) == 0 && gamepadButtonFromName(name.substr(3), pad)) return "";
            return "\"" + name +
                   "\" is no key (E, Tab, Space, Digit1, ...) nor gamepad button (PadSouth, PadStart, ...)";
        })
        .field("showsChoice", &Button::showsChoice)
        .field("chosenColor", &Button::chosenColor);
}

bool Button::click() {
    // UiSystem records a click only on true, so a refused press leaves no trace in its list.
    if (!isLive() || !interactable) return false;
    // A handler may deactivate this button or load a scene; run every binding as the click saw them.
    std::vector<HandlerCall> calls = onClick;
    for (const HandlerCall& call : calls) call.invoke();
    return true;
}

void ObjectSwitch::describe(Schema<ObjectSwitch>& s) {
    s.field("target", &ObjectSwitch::target)
        .required()
        .handler("On", &ObjectSwitch::On)
        .handler("Off", &ObjectSwitch::Off)
        .handler("Toggle", &ObjectSwitch::Toggle);
}

void CursorWhileShown::describe(Schema<CursorWhileShown>&) {}

void TouchControl::describe(Schema<TouchControl>&) {}

void CursorWhileShown::onEnable() { mouseCapture().suspend(); }

// The pause menu's resume gives mouse look back while the panel is still open: free it again.
void CursorWhileShown::update() {
    if (mouseCapture().captured()) mouseCapture().suspend();
}

void CursorWhileShown::onDisable() { mouseCapture().resume(); }

void TabButton::describe(Schema<TabButton>& s) { s.field("page", &TabButton::page); }

// Sets the flag anew on each update, so a value written elsewhere lasts only until the next one.
// Without a page the button stays interactable.
void TabButton::update() {
    if (Button* b = gameObject().getComponent<Button>()) b->interactable = !(page && page->activeSelf());
}

void LoadingBar::describe(Schema<LoadingBar>& s) {
    s.field("fill", &LoadingBar::fill)
        .field("startUpSeconds", &LoadingBar::startUpSeconds)
        .field("value", &LoadingBar::value);
}

// A running load takes precedence, and the start-up clock stands still meanwhile. With
// startUpSeconds at 0 the second branch is never entered, so nothing is divided by zero.
void LoadingBar::update() {
    SceneManager& loader = scenes();
    if (loader.isLoading()) {
        value = loader.progress();
    } else if (elapsed_ < startUpSeconds) {
        elapsed_ += Time::deltaTime;
        // Capped because the last step may overshoot: 1.9 s plus 0.2 s of a 2 s wait shows 1, not
        // 1.05.
        value = std::min(1.0f, elapsed_ / startUpSeconds);
    } else {
        value = 0.0f;
    }
    if (RectTransform* f = fill.get()) {
        // Only the horizontal anchors are driven: at 0.25 the fill spans the left quarter of its
        // parent, and its height stays as the scene set it.
        f->anchorMin.x = 0.0f;
        f->anchorMax.x = value;
    }
}

// A component type added to this file needs its line here too, or the registry does not learn of
// it.
void registerUiComponents() {
    Registry& r = Registry::instance();
    r.add<Canvas>();
    r.add<RectTransform>();
    r.add<Text>();
    r.add<UiImage>();
    r.add<Button>();
    r.add<ObjectSwitch>();
    r.add<LoadingBar>();
    r.add<TabButton>();
    r.add<CursorWhileShown>();
    r.add<TouchControl>();
}

}  // namespace mc
