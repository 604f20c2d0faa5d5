#include "engine/ui/ui_components.h"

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
        .field("color", &Text::color)
        .field("alignment", &Text::alignment).oneOf({"left", "center", "right"})
        .field("verticalAlignment", &Text::verticalAlignment).oneOf({"top", "middle", "bottom"})
        .field("wrap", &Text::wrap);
}

void UiImage::describe(Schema<UiImage>& s) {
    s.field("color", &UiImage::color).field("shape", &UiImage::shape).oneOf({"rect", "rounded", "circle", "frame"}).field("raycastTarget", &UiImage::raycastTarget);
}

void Button::describe(Schema<Button>& s) {
    s.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("normalColor", &Button::normalColor)
        .field("disabledColor", &Button::disabledColor)
        .field("keys", &Button::keys);
}

bool Button::click() {
    if (!isLive() || !interactable) return false;
    // A handler may deactivate this button or load a scene; run every binding as the click saw them.
    std::vector<HandlerCall> calls = onClick;
    for (const HandlerCall& call : calls) call.invoke();
    return true;
}

void ObjectSwitch::describe(Schema<ObjectSwitch>& s) {
    s.field("target", &ObjectSwitch::target).required()
        .handler("On", &ObjectSwitch::On)
        .handler("Off", &ObjectSwitch::Off)
        .handler("Toggle", &ObjectSwitch::Toggle);
}

void registerUiComponents() {
    Registry& r = Registry::instance();
    r.add<Canvas>();
    r.add<RectTransform>();
    r.add<Text>();
    r.add<UiImage>();
    r.add<Button>();
    r.add<ObjectSwitch>();
}

}  // namespace mc
