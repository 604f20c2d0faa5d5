#pragma once
// The UI's scene components: a canvas laid out in a reference resolution, rectangles anchored in
// their parent, text labels, coloured images and buttons. Drawing and pointer delivery live in
// UiSystem; these hold what the scene says.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/ui/ui_painter.h"

namespace mc {

// The root of a UI tree. Everything below it is laid out in `referenceResolution` units and
// scaled to the window so that the reference fits (matching the smaller ratio).
class Canvas : public Component {
    MC_COMPONENT(Canvas)
public:
    Vec2 referenceResolution{1280.0f, 720.0f};
    int32_t sortOrder = 0;
};

// Anchors are fractions of the parent's rectangle (0,0 top left; 1,1 bottom right); the offsets
// are reference units from the anchored corners. Equal anchors give a fixed-size box at
// `position` (its centre relative to the anchor point) of `size`.
class RectTransform : public Component {
    MC_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position;  // centre offset from the anchor point (equal anchors)
    Vec2 size{100.0f, 30.0f};
    Vec2 offsetMin;  // stretched anchors: inset of the top-left corner
    Vec2 offsetMax;  // stretched anchors: inset of the bottom-right corner

    // Pixel rectangle inside a parent rectangle, at `scale` pixels per reference unit.
    Rect layout(const Rect& parent, float scale) const;
};

// A label. Text that does not fit its rectangle at `fontSize` is drawn smaller, down to
// `minFontSize`, rather than having a word broken or running out of its box (a long word in
// another language must still fit its button).
class Text : public Component {
    MC_COMPONENT(Text)
public:
    std::string text;
    float fontSize = 24.0f;
    float minFontSize = 16.0f;  // reference units; never smaller than this (or fontSize, if smaller)
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string alignment = "center";          // left | center | right
    std::string verticalAlignment = "middle";  // top | middle | bottom
    bool wrap = true;

    // The pixel size to draw `shown` (the text, or the text with its button's key in front) at
    // in `rect` with `scale` pixels per reference unit. Measured again only when the shown text,
    // the box or the scale change.
    float drawSize(const std::string& shown, const Rect& rect, float scale, UiPainter& painter);

private:
    std::string fittedText_;
    float fittedWidth_ = -1.0f, fittedHeight_ = -1.0f, fittedScale_ = -1.0f, fittedFontSize_ = -1.0f,
          fittedSize_ = 0.0f;
};

// Whether `text` at `pixelSize` fits a box of width x height: no word wider than the box (when
// wrapping) or the whole line no wider (when not), and all lines within its height.
bool textFits(UiPainter& painter, const std::string& text, float pixelSize, float width, float height, bool wrap);
// The largest whole pixel size from pixelSize down to minPixelSize at which the text fits;
// minPixelSize when none does. A painter that cannot measure keeps pixelSize.
float fittedTextSize(UiPainter& painter, const std::string& text, float pixelSize, float minPixelSize, float width,
                     float height, bool wrap);

class UiImage : public Component {
    MC_COMPONENT_AS(UiImage, "Image")
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string shape = "rect";  // rect | rounded | circle | frame
    bool raycastTarget = true;   // takes pointer events (blocks what is below it)
};

// A button runs its bindings on a click. A button that is not interactable shows greyed out
// and does not click.
class Button : public Component {
    MC_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<HandlerCall> onClick;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color disabledColor{0.45f, 0.45f, 0.45f, 0.6f};
    // Keys that press the button as a tap would, for players with a keyboard or a gamepad:
    // key names ("E", "Tab", "Space") and gamepad buttons as "Pad" + name ("PadSouth" is A).
    // Of several reachable buttons sharing a key the topmost takes it. The first keyboard key
    // is shown before the button's label ("E  OPEN"), whatever language the label is in.
    std::vector<std::string> keys;
    // One of a row of choices (a quality level, a language): there "not interactable" means "the
    // chosen one", drawn in chosenColor (instead of its image's colour) with its label at full
    // strength instead of greyed out.
    bool showsChoice = false;
    Color chosenColor{0.72f, 0.5f, 0.12f, 1.0f};

    // Runs the bindings when the button is live and interactable; returns whether it clicked.
    bool click();
};

// A component that takes raw pointer events (the look field, the joystick). Pointer ids: the
// mouse is -1, every finger its own id.
class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual void onPointerDown(int pointerId, Vec2 position) {}
    virtual void onPointerDrag(int pointerId, Vec2 position, Vec2 delta) {}
    virtual void onPointerUp(int pointerId, Vec2 position) {}
    // A look surface is part of the 3D view: a mouse click on it may capture the mouse for
    // looking instead of reaching it (see MouseCapture).
    virtual bool isLookSurface() const { return false; }
    // A control only a finger uses (a stick, a look field, a fire button): laid out, drawn and
    // reached only while touch is the device in use, as a TouchControl is.
    virtual bool isTouchControl() const { return false; }
};

// Marks an on-screen control that only a touch screen needs (a reload button, the pause button,
// the sensitivity buttons). While the player uses the mouse and keyboard or a gamepad, the object
// and everything under it are neither laid out, drawn nor reached, whatever colours or states the
// game gives it meanwhile; the first touch brings it back.
class TouchControl : public Component {
    MC_COMPONENT(TouchControl)
};

// Scene wiring for panels that no game handler closes: buttons bind On, Off or Toggle.
class ObjectSwitch : public Component {
    MC_COMPONENT(ObjectSwitch)
public:
    Ref<GameObject> target;
    void On() {
        if (target) target->setActive(true);
    }
    void Off() {
        if (target) target->setActive(false);
    }
    void Toggle() {
        if (target) target->setActive(!target->activeSelf());
    }
};

// A panel that takes the pointer (a keypad, a code panel): while it is shown the mouse is free,
// whatever captured it meanwhile, and mouse look comes back as it was when the panel goes.
class CursorWhileShown : public Component {
    MC_COMPONENT(CursorWhileShown)
public:
    void onEnable() override;
    void update() override;
    void onDisable() override;
};

// A tab of a panel with tabs: while its page is open the tab's button shows as the chosen one
// (the button should be a choice button) and cannot be pressed again.
class TabButton : public Component {
    MC_COMPONENT(TabButton)
public:
    Ref<GameObject> page;
    void update() override;
};

// The loading screen's bar: `fill` is stretched over `value` of its parent's width. While a scene
// is loading, value is that load's progress; before that, with startUpSeconds set, the part of the
// scene's own start-up wait (game time) that has passed; otherwise 0, as nothing loads yet.
class LoadingBar : public Component {
    MC_COMPONENT(LoadingBar)
public:
    Ref<RectTransform> fill;
    float startUpSeconds = 0.0f;
    float value = 0.0f;

    void update() override;

private:
    float elapsed_ = 0.0f;
};

void registerUiComponents();

}  // namespace mc
