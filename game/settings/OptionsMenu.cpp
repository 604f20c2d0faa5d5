/*
 * Builds the rows of the options panel from lists of option names and keeps them in step with the
 * settings. The rows are made once, at the first opening; after that steps and slider drags go
 * through setValue(), which stores or hands on the new value and applies it, and refresh() reads
 * the values back through value() into the rows of the open page. Key bindings take another path:
 * PickVoid() sets `listening_`, and update() then waits for a key instead of moving the focus. The
 * page objects, the rows and the tabs share one page index, 0 to 4.
 */
#include "game/settings/OptionsMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/frame_input.h"
#include "engine/input/key_remap.h"
#include "engine/store/pref_store.h"
#include "game/localisation/localised_text.h"
#include "game/settings/OptionSlider.h"

namespace mc {
namespace {

// The English wording is both what localise() is asked for and what is shown when it finds
// nothing, so rewording a message here also changes its lookup.
const Message kPressAKey{"PRESS A KEY"};
const Message kResetKeys{"RESET KEYS"};
const Message kGamepad{"GAMEPAD"};
const Message kPadMove{"MOVE"};
const Message kPadLook{"LOOK"};
const Message kPadFire{"FIRE"};
const Message kPadUse{"USE"};
const Message kPadReload{"RELOAD"};
const Message kPadWeapons{"WEAPONS"};
const Message kPadGrenade{"THROW GRENADE"};
const Message kPadNext{"NEXT WEAPON"};
const Message kPadPause{"PAUSE"};

// Reference units of the 1280 x 720 canvas the prefab's panel is laid out in.
constexpr float kRowHeight = 46.0f;
// Distance from one row to the next: with rows 46 high it leaves a gap of 8.
constexpr float kRowPitch = 54.0f;

const Color kRowColor{0.12f, 0.05f, 0.05f, 0.85f};
const Color kFocusColor{0.4f, 0.14f, 0.1f, 0.95f};
const Color kConflictColor{1.0f, 0.35f, 0.3f, 1.0f};
const Color kTextColor{0.91f, 0.88f, 0.82f, 1.0f};

// The anchors are fractions of the parent. Equal anchors give a box of fixed `size` around a
// point; anchors from (0, 0) to (1, 1) with an empty size make it fill the parent, as the pages
// and the button labels do.
GameObject& box(Scene& scene, const std::string& name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                Vec2 position, Vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.position = position;
    rt.size = size;
    return o;
}

// The text starts empty because refresh() writes most labels in the current language. The minimum
// size never exceeds the font size, even for a font below 14.
Text& label(GameObject& o, float fontSize, const std::string& alignment) {
    auto& t = o.addComponent<Text>();
    t.fontSize = fontSize;
    t.minFontSize = std::min(fontSize, 14.0f);
    t.alignment = alignment;
    t.color = kTextColor;
    t.wrap = false;
    return t;
}

// The handler is found by name, and `hasArgument` marks the call as carrying a string. That suits
// StepVoid and PickVoid; ResetKeysVoid takes none, so build() makes its call by hand.
void bindHandler(Button& b, Component& target, const char* handler, const std::string& argument) {
    HandlerCall call;
    call.target.reset(&target);
    call.handler = handler;
    call.argument = argument;
    call.hasArgument = true;
    call.text = handler;
    b.onClick.push_back(call);
}

// A small button of a row: "-" / "+", "<" / ">", or a key binding's key.
Button& rowButton(Scene& scene, const std::string& name, GameObject& row, float x, float width, const std::string& text,
                  OptionsMenu& menu, const char* handler, const std::string& argument) {
    GameObject& o = box(scene, name, row, {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {width, kRowHeight - 8.0f});
    auto& image = o.addComponent<UiImage>();
    image.color = {0.3f, 0.1f, 0.08f, 1.0f};
    image.shape = "rounded";
    auto& b = o.addComponent<Button>();
    bindHandler(b, menu, handler, argument);
    GameObject& l = box(scene, "Label", o, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    label(l, 24.0f, "center").text = text;
    return b;
}

// The value of a resolution item is a position in this list, not a width or a height.
std::vector<DisplaySize> sizes() { return app().displayModes(); }

}  // namespace

// The handler names are also written as strings in build() and buildRow(), so renaming one here
// means renaming it there. Only Panel and Pages are required; the other references may be empty,
// which is why the code tests them before use.
void OptionsMenu::describe(Schema<OptionsMenu>& s) {
    s.field("Panel", &OptionsMenu::Panel)
        .required()
        .field("Pages", &OptionsMenu::Pages)
        .required()
        .field("SoundPage", &OptionsMenu::SoundPage)
        .field("ControlsPage", &OptionsMenu::ControlsPage)
        .field("KeysPage", &OptionsMenu::KeysPage)
        .field("DisplayPage", &OptionsMenu::DisplayPage)
        .field("GraphicsPage", &OptionsMenu::GraphicsPage)
        .field("Tabs", &OptionsMenu::Tabs)
        .field("DilnScript", &OptionsMenu::DilnScript)
        .field("camera", &OptionsMenu::camera)
        .field("subtitles", &OptionsMenu::subtitles)
        .field("gps", &OptionsMenu::gps)
        .field("SesKaynak", &OptionsMenu::SesKaynak)
        .field("ClickSound", &OptionsMenu::ClickSound)
        .handler("OpenVoid", &OptionsMenu::OpenVoid)
        .handler("CloseVoid", &OptionsMenu::CloseVoid)
        .handler("SoundPageVoid", &OptionsMenu::SoundPageVoid)
        .handler("ControlsPageVoid", &OptionsMenu::ControlsPageVoid)
        .handler("KeysPageVoid", &OptionsMenu::KeysPageVoid)
        .handler("DisplayPageVoid", &OptionsMenu::DisplayPageVoid)
        .handler("GraphicsPageVoid", &OptionsMenu::GraphicsPageVoid)
        .handler("ResetKeysVoid", &OptionsMenu::ResetKeysVoid)
        .handler("StepVoid", &OptionsMenu::StepVoid)
        .handler("PickVoid", &OptionsMenu::PickVoid);
}

void OptionsMenu::start() {
    // The designed font sizes are recorded before applyScene() changes them. An empty reference
    // still gets an entry, so both lists keep the same index.
    for (const Ref<Text>& t : subtitles) subtitleSizes_.push_back(t ? t->fontSize : 0.0f);
    applyAppOptions(app());
    applyScene();
}

// A wait for a key must not outlive the menu: with `listening_` still set, the first key pressed
// after the menu came back would be bound.
void OptionsMenu::onDisable() { listening_ = nullptr; }

// Runs at the start and again after each option that setValue() stores, so it must give the same
// result however often it is called.
void OptionsMenu::applyScene() {
    if (camera) camera->fieldOfView = optionValue(*findOption("fieldOfView"));
    static const float kSubtitleScale[] = {0.8f, 1.0f, 1.3f, 1.6f};
    // The stored number picks an entry of the table above, so it is held to 0..3.
    int size = std::clamp(static_cast<int>(optionValue(*findOption("subtitleSize"))), 0, 3);
    for (size_t i = 0; i < subtitles.size(); ++i)
        if (subtitles[i]) {
            // Scaling starts from the recorded size, not the current one, or repeated calls would
            // multiply up. A subtitle designed at 20 becomes 16 at size 0 and 32 at size 3.
            subtitles[i]->fontSize = subtitleSizes_[i] * kSubtitleScale[size];
            // Keeps the minimum from exceeding the new size. It is only ever lowered, and stays
            // lowered when the text grows again.
            subtitles[i]->minFontSize = std::min(subtitles[i]->minFontSize, subtitles[i]->fontSize);
        }
}

void OptionsMenu::click() {
    if (SesKaynak && !ClickSound.empty()) SesKaynak->PlayOneShot(ClickSound);
}

void OptionsMenu::OpenVoid() {
    if (!Panel) return;
    // Must come before showPage(), which needs the page objects and their rows. Later openings
    // reuse them, and `page_` brings back the page last shown.
    build();
    Panel->setActive(true);
    showPage(page_);
    click();
}

void OptionsMenu::CloseVoid() {
    listening_ = nullptr;
    if (Panel) Panel->setActive(false);
    click();
}

// Makes all five pages at once and leaves them inactive; showPage() then turns one on. The order
// of `lists` sets the page numbers, so the tabs and the page handlers have to follow it.
void OptionsMenu::build() {
    if (built_ || !Pages) return;
    built_ = true;
    Scene& s = scene();
    const std::vector<std::string>* lists[] = {&SoundPage, &ControlsPage, &KeysPage, &DisplayPage, &GraphicsPage};
    for (int p = 0; p < 5; ++p) {
        GameObject& page = box(s, "Page" + std::to_string(p), *Pages, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
        pageObjects_.emplace_back(&page);
        // The page's row list has to exist before buildRow(), which appends to the last one. A
        // page without items still gets an empty list, so the indices stay aligned.
        rows_.emplace_back();
        std::vector<const OptionItem*> items;
        for (const std::string& name : *lists[p]) {
            if (const OptionItem* item = findOption(name))
                items.push_back(item);
            else
                log::error("OptionsMenu on " + gameObject().path() + ": no option named '" + name + "'");
        }
        // The test for an empty page is needed because all_of() is true for an empty range. It
        // also means `perColumn` is at least 1 wherever the code below divides by it.
        bool keys = !items.empty() && std::all_of(items.begin(), items.end(), [](const OptionItem* i) {
            return i->kind == OptionKind::KeyBinding;
        });
        // Key bindings fill two columns; other items one, each a row across the page.
        size_t perColumn = keys ? (items.size() + 1) / 2 : items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            size_t column = keys ? i / perColumn : 0, line = keys ? i % perColumn : i;
            float width = keys ? 440.0f : 880.0f;
            float x = keys ? (column == 0 ? -235.0f : 235.0f) : 0.0f;
            buildRow(page, *items[i], {x, 30.0f + kRowPitch * static_cast<float>(line)}, width);
        }
        if (keys) {
            // Continues below the longer column: with 5 lines y is 30 + 270 + 10 = 310, which puts
            // the gamepad line at 334 and the reset button at 398.
            float y = 30.0f + kRowPitch * static_cast<float>(perColumn) + 10.0f;
            // refresh() looks up this object and the reset button's label by name to fill in their
            // text, so the names must match the ones used there.
            GameObject& pad = box(s, "Gamepad", page, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, y + 24.0f}, {900.0f, 60.0f});
            label(pad, 19.0f, "center").wrap = true;
            GameObject& reset =
                box(s, "ResetKeys", page, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, y + 88.0f}, {300.0f, 46.0f});
            auto& image = reset.addComponent<UiImage>();
            image.color = {0.3f, 0.1f, 0.08f, 1.0f};
            image.shape = "rounded";
            auto& b = reset.addComponent<Button>();
            HandlerCall call;
            call.target.reset(this);
            call.handler = "ResetKeysVoid";
            b.onClick.push_back(call);
            label(box(s, "Label", reset, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}), 22.0f, "center");
        }
        page.setActive(false);
    }
}

// Lays out one row by the kind of its item and records the parts refresh() has to update.
// Horizontal places are fractions of `width`, so the same layout serves the narrow key columns and
// the full-width rows.
void OptionsMenu::buildRow(GameObject& page, const OptionItem& item, Vec2 position, float width) {
    Scene& s = scene();
    GameObject& row = box(s, item.name, page, {0.5f, 0.0f}, {0.5f, 0.0f}, position, {width, kRowHeight});
    // The row keeps the address of the item, not a copy, and PickVoid() and refresh() compare
    // these addresses. The items must therefore stay in place as long as the rows exist.
    Row r{&item, {}, {}, {}, {}};
    auto& background = row.addComponent<UiImage>();
    background.color = kRowColor;
    background.shape = "rounded";
    background.raycastTarget = false;
    r.background = &background;
    GameObject& name = box(s, "Label", row, {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {});
    auto& nameRt = *name.getComponent<RectTransform>();
    // A key binding has a single button beside its name, so the name may take 62% of the row; the
    // other kinds need more room for their controls.
    nameRt.anchorMax = {item.kind == OptionKind::KeyBinding ? 0.62f : 0.42f, 1.0f};
    nameRt.offsetMin = {14.0f, 0.0f};
    r.label = &label(name, 22.0f, "left");
    const std::string n = item.name;
    if (item.kind == OptionKind::KeyBinding) {
        Button& key = rowButton(s, "Key", row, width * 0.81f, width * 0.34f, "", *this, "PickVoid", n);
        // Relies on rowButton() giving the button its label as the first child. The text is empty
        // until refresh() writes the key's name.
        r.value = key.gameObject().children().front()->getComponent<Text>();
    } else if (item.kind == OptionKind::Slider) {
        // The argument is the item's name, a space and the direction, which StepVoid() takes apart
        // again.
        rowButton(s, "Less", row, width * 0.46f, 40.0f, "-", *this, "StepVoid", n + " -");
        GameObject& track =
            box(s, "Track", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {width * 0.66f, 0.0f}, {width * 0.34f, 16.0f});
        auto& trackImage = track.addComponent<UiImage>();
        trackImage.color = {0.05f, 0.02f, 0.02f, 1.0f};
        trackImage.shape = "rounded";
        auto& slider = track.addComponent<OptionSlider>();
        slider.menu = this;
        slider.option = n;
        // Starts with no width, both anchors being at the left edge; refresh() moves the right
        // one.
        GameObject& fill = box(s, "Fill", track, {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {});
        auto& fillImage = fill.addComponent<UiImage>();
        fillImage.color = {0.72f, 0.2f, 0.12f, 1.0f};
        fillImage.shape = "rounded";
        // The fill lies over the track, so it must let the pointer through for a press on the
        // filled part to reach the OptionSlider on the track.
        fillImage.raycastTarget = false;
        r.fill = fill.getComponent<RectTransform>();
        rowButton(s, "More", row, width * 0.86f, 40.0f, "+", *this, "StepVoid", n + " +");
        GameObject& shown = box(s, "Value", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {width * 0.95f, 0.0f}, {80.0f, 40.0f});
        r.value = &label(shown, 20.0f, "center");
    } else {
        rowButton(s, "Previous", row, width * 0.5f, 44.0f, "<", *this, "StepVoid", n + " -");
        GameObject& shown =
            box(s, "Value", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {width * 0.7f, 0.0f}, {width * 0.34f, 40.0f});
        r.value = &label(shown, 22.0f, "center");
        rowButton(s, "Next", row, width * 0.9f, 44.0f, ">", *this, "StepVoid", n + " +");
    }
    rows_.back().push_back(r);
}

// The one place where the page changes. It puts the focus on the first row and drops a wait for a
// key, since both belong to the page being left.
void OptionsMenu::showPage(int page) {
    page_ = std::clamp(page, 0, 4);
    focus_ = 0;
    listening_ = nullptr;
    for (size_t i = 0; i < pageObjects_.size(); ++i)
        if (pageObjects_[i]) pageObjects_[i]->setActive(static_cast<int>(i) == page_);
    // The open page's tab shows as the chosen one.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) {
            Tabs[i]->showsChoice = true;
            // The open page's tab cannot be pressed, while the others can.
            Tabs[i]->interactable = static_cast<int>(i) != page_;
        }
    refresh();
}

// Gives null before the rows are built and on a page without rows, so a caller has to test the
// result.
const OptionItem* OptionsMenu::focused() const {
    if (page_ >= static_cast<int>(rows_.size()) || rows_[page_].empty()) return nullptr;
    return rows_[page_][std::clamp(focus_, 0, static_cast<int>(rows_[page_].size()) - 1)].item;
}

// Reads an item's current value from whoever owns it: the ambient-occlusion component, the app for
// quality and resolution, and the option store for the rest. Changes made outside this menu
// therefore show up as well.
float OptionsMenu::value(const OptionItem& item) const {
    const std::string name = item.name;
    if (name == "ambientOcclusion") return gps ? static_cast<float>(gps->SsaoInt) : 0.0f;
    if (name == "quality") return static_cast<float>(app().qualityLevel());
    if (item.kind == OptionKind::Resolution) {
        std::vector<DisplaySize> all = sizes();
        DisplaySize now = app().resolution();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == now) return static_cast<float>(i);
        // The current size is not in the list, as can happen with a window of another size.
        // refresh() and StepVoid() both test for this negative value.
        return -1.0f;
    }
    return optionValue(item);
}

// The counterpart of value(), with the same owners. Ambient occlusion, quality and resolution
// return early without reaching storeOption(); the other items are stored first and then applied
// from what the store gives back.
void OptionsMenu::setValue(const OptionItem& item, float v) {
    const std::string name = item.name;
    if (name == "ambientOcclusion") {
        if (!gps) return;
        int mode = static_cast<int>(std::lround(v));
        if (mode == 1)
            gps->ssaoon();
        else if (mode == 2)
            gps->LowButton();
        else
            gps->ssaooff();
        return;
    }
    if (name == "quality") {
        app().setQualityLevel(std::clamp(static_cast<int>(std::lround(v)), 1, 3));
        return;
    }
    if (item.kind == OptionKind::Resolution) {
        std::vector<DisplaySize> all = sizes();
        if (all.empty()) return;
        // `v` is a position in the list, held within its bounds; an empty list has already
        // returned above.
        DisplaySize d = all[static_cast<size_t>(std::clamp(static_cast<int>(v), 0, static_cast<int>(all.size()) - 1))];
        prefs().setInt("mcResolutionWidth", d.width);
        prefs().setInt("mcResolutionHeight", d.height);
        WindowMode mode = storedWindowMode();
        // The chosen size is written to the preferences in every mode, but the window changes at
        // once only when it is not borderless. The window-mode branch below passes a stored size
        // along when the mode is switched.
        if (mode != WindowMode::Borderless) app().setWindowMode(mode, d.width, d.height);
        return;
    }
    // Comes before the branches because they read the option back with optionValue() instead of
    // using `v`.
    storeOption(item, v);
    if (name == "masterVolume")
        app().setVolume(VolumeChannel::Master, optionValue(item));
    else if (name == "musicVolume")
        app().setVolume(VolumeChannel::Music, optionValue(item));
    else if (name == "effectsVolume")
        app().setVolume(VolumeChannel::Effects, optionValue(item));
    else if (name == "voiceVolume")
        app().setVolume(VolumeChannel::Voice, optionValue(item));
    else if (name == "vsync")
        app().setVSync(optionValue(item) != 0.0f);
    else if (name == "frameCap")
        app().setTargetFrameRate(static_cast<int>(optionValue(item)));
    else if (name == "renderScale")
        app().setRenderScalePercent(static_cast<int>(optionValue(item)));
    else if (name == "windowMode") {
        DisplaySize size = storedResolution();
        app().setWindowMode(storedWindowMode(), size.width, size.height);
    } else if (item.kind == OptionKind::KeyBinding)
        applyKeyBindings();
    applyScene();
}

void OptionsMenu::setFraction(const OptionItem& item, float fraction) {
    if (item.kind != OptionKind::Slider) return;
    float v = item.min + std::clamp(fraction, 0.0f, 1.0f) * (item.max - item.min);
    // Rounds to whole steps counted from the minimum, not from zero. With a range of 60 to 100 and
    // a step of 5, a fraction of 0.33 gives 73.2, which is 2.64 steps and becomes 3, so 75 is set.
    setValue(item, item.min + std::round((v - item.min) / item.step) * item.step);
}

// Serves the row buttons as well as the left and right keys. The text is split at its last space;
// "-" means down and anything else means up. Text without a space, or with an unknown name, does
// nothing.
void OptionsMenu::StepVoid(const std::string& nameAndDirection) {
    size_t space = nameAndDirection.rfind(' ');
    if (space == std::string::npos) return;
    const OptionItem* item = findOption(nameAndDirection.substr(0, space));
    if (!item) return;
    int direction = nameAndDirection.substr(space + 1) == "-" ? -1 : 1;
    float v = value(*item);
    switch (item->kind) {
        case OptionKind::Slider:
            setValue(*item, std::clamp(v + item->step * static_cast<float>(direction), item->min, item->max));
            break;
        case OptionKind::Toggle:
            // Either direction flips a toggle.
            setValue(*item, v != 0.0f ? 0.0f : 1.0f);
            break;
        case OptionKind::Choice: {
            // Works on positions in the list, because the values of the choices need not be evenly
            // spaced. A current value that matches no choice counts as position 0.
            int at = 0, count = static_cast<int>(item->choices.size());
            for (int i = 0; i < count; ++i)
                if (item->choices[static_cast<size_t>(i)].value == static_cast<int>(std::lround(v))) at = i;
            // Stops at both ends instead of wrapping. With values 30, 60 and 120 and 60 current,
            // "+" moves from position 1 to 2 and sets 120; another "+" stays there.
            at = std::clamp(at + direction, 0, count - 1);
            setValue(*item, static_cast<float>(item->choices[static_cast<size_t>(at)].value));
            break;
        }
        case OptionKind::Resolution: {
            // Largest first: "next" is the next larger size.
            int count = static_cast<int>(sizes().size());
            int at = static_cast<int>(v);
            // Position 2 with "+" becomes 1. A size outside the list gives -1, and either
            // direction then goes to position 0, the largest.
            at = at < 0 ? 0 : std::clamp(at - direction, 0, count - 1);
            setValue(*item, static_cast<float>(at));
            break;
        }
        case OptionKind::KeyBinding:
            break;
    }
    click();
    refresh();
}

// Starts the wait for a key on a binding; for any other kind, Enter or the gamepad's lower face
// button acts as one step up.
void OptionsMenu::PickVoid(const std::string& name) {
    const OptionItem* item = findOption(name);
    if (!item) return;
    if (item->kind == OptionKind::KeyBinding) {
        // From here update() calls listenForKey() until a key arrives or the wait is dropped. The
        // focus follows, so a row picked with the mouse is also the highlighted one.
        listening_ = item;
        for (size_t i = 0; i < rows_[page_].size(); ++i)
            if (rows_[page_][i].item == item) focus_ = static_cast<int>(i);
        // The key that started the wait is not the one bound.
        for (const InputEvent& e : frameInput().deviceEvents())
            if (e.type == InputEventType::KeyDown) frameInput().consumePress(e.key);
        // Makes the first call of listenForKey() do nothing, so a press still among the events of
        // that frame cannot end the wait at once.
        skipFrame_ = true;
    } else {
        StepVoid(name + " +");
        return;
    }
    click();
    refresh();
}

void OptionsMenu::ResetKeysVoid() {
    // The default of a binding is its own action key, so after a reset each key does its own
    // action. The bindings are applied once, after all are stored.
    for (const OptionItem& item : optionItems())
        if (item.kind == OptionKind::KeyBinding) storeOption(item, static_cast<float>(item.actionKey));
    applyKeyBindings();
    listening_ = nullptr;
    click();
    refresh();
}

// Needs `listening_` to be set, which update() checks. The first key pressed ends the wait, and
// further presses in the same frame are not looked at.
void OptionsMenu::listenForKey() {
    if (skipFrame_) {
        skipFrame_ = false;
        return;
    }
    for (const InputEvent& e : frameInput().deviceEvents()) {
        if (e.type != InputEventType::KeyDown) continue;
        // Esc leaves the binding as it was (and is no key to bind: it always pauses and closes).
        if (e.key != Key::Escape) {
            // The key's code is passed as a float, the form in which storeOption() takes every
            // value.
            storeOption(*listening_, static_cast<float>(e.key));
            applyKeyBindings();
        }
        // The press was for the binding, not for whatever the key does in the game.
        for (Key k : keyRemap().actionsOf(e.key)) frameInput().consumePress(k);
        // Hands control back to navigate() from the next update; the refresh() at the end of this
        // one already shows the result.
        listening_ = nullptr;
        click();
        return;
    }
}

// Moves the focus first, then turns pages, then acts on the focused row, so a press in the same
// frame acts on the row just reached.
void OptionsMenu::navigate() {
    const InputState& in = frameInput();
    if (page_ >= static_cast<int>(rows_.size()) || rows_[page_].empty()) return;
    int count = static_cast<int>(rows_[page_].size());
    auto pressed = [&](Key k, GamepadButton b) { return in.pressedThisFrame(k) || in.pressedThisFrame(b); };
    if (pressed(Key::Down, GamepadButton::DpadDown)) focus_ = (focus_ + 1) % count;
    // Adding `count` keeps the number from going negative: in a page of 3 rows, Up from row 0
    // gives (0 + 3 - 1) % 3 = 2.
    if (pressed(Key::Up, GamepadButton::DpadUp)) focus_ = (focus_ + count - 1) % count;
    // The shoulder buttons turn the pages, as the tabs do.
    if (in.pressedThisFrame(GamepadButton::RightShoulder)) showPage((page_ + 1) % 5);
    // Adding 4 modulo 5 goes one page back, so page 0 turns to 4. showPage() changes `page_` and
    // `focus_`, and the item is looked up again below for that reason.
    if (in.pressedThisFrame(GamepadButton::LeftShoulder)) showPage((page_ + 4) % 5);
    focus_ = std::clamp(focus_, 0, static_cast<int>(rows_[page_].size()) - 1);
    const OptionItem* item = rows_[page_][static_cast<size_t>(focus_)].item;
    if (pressed(Key::Left, GamepadButton::DpadLeft)) StepVoid(std::string(item->name) + " -");
    if (pressed(Key::Right, GamepadButton::DpadRight)) StepVoid(std::string(item->name) + " +");
    if (pressed(Key::Enter, GamepadButton::South)) PickVoid(item->name);
}

// Listening and navigating exclude each other, so an arrow key or Enter can be bound without also
// moving the focus or stepping a value.
void OptionsMenu::update() {
    if (!Panel || !Panel->activeSelf()) return;
    if (listening_)
        listenForKey();
    else
        navigate();
    refresh();
}

// Rewrites the open page from the current values and keeps no copy of what was shown. As update()
// calls it each frame, a change of language or of a setting made elsewhere appears without any
// notice to the menu.
void OptionsMenu::refresh() {
    if (page_ >= static_cast<int>(rows_.size())) return;
    auto word = [&](const Message& m) { return localise(DilnScript.get(), m.english()).value_or(m.english()); };
    for (size_t i = 0; i < rows_[page_].size(); ++i) {
        Row& r = rows_[page_][i];
        const OptionItem& item = *r.item;
        if (r.label) r.label->text = word(*item.label);
        if (r.background) r.background->color = static_cast<int>(i) == focus_ ? kFocusColor : kRowColor;
        float v = value(item);
        if (r.value) {
            if (&item == listening_) {
                r.value->text = word(kPressAKey);
            } else if (item.kind == OptionKind::Resolution) {
                std::vector<DisplaySize> all = sizes();
                // A negative position has no entry in the list, so the app's actual size is shown
                // instead.
                DisplaySize d = v >= 0.0f ? all[static_cast<size_t>(v)] : app().resolution();
                r.value->text = std::to_string(d.width) + " x " + std::to_string(d.height);
            } else {
                r.value->text = optionText(item, v, DilnScript.get());
            }
            r.value->color = bindingConflicts(item) ? kConflictColor : kTextColor;
        }
        // With the offset at 0 the fill's right edge lies exactly on its anchor, and the anchor
        // alone sets the width. A slider from 60 to 100 at 70 fills a quarter of its track.
        if (r.fill && item.max > item.min) r.fill->offsetMax.x = 0.0f;
        if (r.fill) {
            // The fill's right edge sits at the value's fraction of the track.
            float fraction = std::clamp((v - item.min) / (item.max - item.min), 0.0f, 1.0f);
            r.fill->anchorMax = {fraction, 1.0f};
        }
    }
    if (page_ < static_cast<int>(pageObjects_.size()) && pageObjects_[page_]) {
        GameObject& page = *pageObjects_[page_];
        // Only a page of key bindings has this line and the reset button; on other pages both
        // lookups find nothing.
        if (GameObject* pad = page.findChild("Gamepad"))
            if (Text* t = pad->getComponent<Text>())
                t->text = word(kGamepad) + ":  LS " + word(kPadMove) + "   RS " + word(kPadLook) + "   RT " +
                          word(kPadFire) + "   A " + word(kPadUse) + "   X " + word(kPadReload) + "   Y " +
                          word(kPadWeapons) + "   LB " + word(kPadGrenade) + "   RB " + word(kPadNext) + "   START " +
                          word(kPadPause);
        if (GameObject* reset = page.findChild("ResetKeys/Label"))
            if (Text* t = reset->getComponent<Text>()) t->text = word(kResetKeys);
    }
}

}  // namespace mc
