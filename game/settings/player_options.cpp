/*
 * Holds the table of player options and turns each row into a usable value, a stored value, a
 * display text or a setting of the running program. Reads go through optionValue, which repairs
 * bad stored data, so its callers need no checks of their own; writes go through storeOption,
 * under the same key from keyOf. The look, window and key functions read the table or the store
 * afresh at each call and cache nothing. applyAppOptions pushes the stored state into the app's
 * services and ends by rebuilding the key map. Without a runtime, reads give defaults and
 * storeOption does nothing.
 */
#include "game/settings/player_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/input/key_remap.h"
#include "engine/store/pref_store.h"
#include "game/localisation/localised_text.h"
#include "game/settings/render_scale.h"

namespace mc {
namespace {

// Rows keep pointers to these messages, not copies of their text, so they must live as long as the
// table does. The text is looked up in the current language only when optionText runs.
const Message kMaster{"MASTER VOLUME"};
const Message kMusic{"MUSIC"};
const Message kEffects{"EFFECTS"};
const Message kVoices{"VOICES"};
const Message kSensitivity{"MOUSE SENSITIVITY"};
const Message kInvertY{"INVERT MOUSE Y"};
const Message kFieldOfView{"FIELD OF VIEW"};
const Message kSubtitleSize{"SUBTITLE SIZE"};
const Message kWindowMode{"WINDOW MODE"};
const Message kResolution{"RESOLUTION"};
const Message kVSync{"VERTICAL SYNC"};
const Message kFrameCap{"FRAME RATE LIMIT"};
const Message kRenderScale{"RENDER SCALE"};
const Message kOcclusion{"AMBIENT OCCLUSION"};
const Message kQuality{"QUALITY"};
const Message kForward{"MOVE FORWARD"};
const Message kBack{"MOVE BACK"};
const Message kLeft{"STEP LEFT"};
const Message kRight{"STEP RIGHT"};
const Message kRun{"RUN"};
const Message kUse{"USE"};
const Message kReload{"RELOAD"};
const Message kGrenade{"THROW GRENADE"};
const Message kFlashlight{"FLASHLIGHT"};
const Message kWeapons{"WEAPONS"};
const Message kLastWeapon{"LAST WEAPON"};

// A choice's word carries no number of its own: LOW is 2 for ambientOcclusion but 1 for quality.
// The number stored and compared is the one beside it in the row.
const Message kOn{"ON"};
const Message kOff{"OFF"};
const Message kLow{"LOW"};
const Message kMedium{"MEDIUM"};
const Message kHigh{"HIGH"};
const Message kSmall{"SMALL"};
const Message kNormal{"NORMAL"};
const Message kLarge{"LARGE"};
const Message kHuge{"VERY LARGE"};
const Message kWindowed{"WINDOWED"};
const Message kBorderless{"BORDERLESS"};
const Message kFullscreen{"FULL SCREEN"};
const Message kUnlimited{"UNLIMITED"};
const Message kDynamic{"DYNAMIC"};

OptionItem slider(const char* name, const Message& label, const char* key, float def, float min, float max,
                  float step) {
    return {name, &label, OptionKind::Slider, key, def, min, max, step, {}};
}

// The default value is the action's own key as a number, so an unchanged binding maps the key to
// itself. The range fields stay 0 because optionValue checks bindings against the Key enumeration
// instead.
OptionItem binding(const char* name, const Message& label, Key action) {
    OptionItem item{name, &label, OptionKind::KeyBinding, nullptr, 0, 0, 0, 1, {}, action};
    item.defaultValue = static_cast<float>(action);
    return item;
}

// A binding's key is built from the action's default key, not from the key the player chose, so it
// stays the same through every rebinding. Changing an action's default key in the table therefore
// also changes where its binding is stored. An empty result marks an item whose value is not kept
// through optionValue and storeOption, such as resolution or quality.
std::string keyOf(const OptionItem& item) {
    if (item.kind == OptionKind::KeyBinding) return std::string("mcKey") + std::string(keyName(item.actionKey));
    return item.key ? item.key : "";
}

}  // namespace

const std::vector<OptionItem>& optionItems() {
    // Built once, on the first call, and constant afterwards, so pointers and references to its
    // rows stay valid for the rest of the run. bindingConflicts relies on this when it tells rows
    // apart by address.
    static const std::vector<OptionItem> items = [] {
        std::vector<OptionItem> v = {
            slider("masterVolume", kMaster, "mcMasterVolume", 1.0f, 0.0f, 1.0f, 0.05f),
            slider("musicVolume", kMusic, "mcMusicVolume", 1.0f, 0.0f, 1.0f, 0.05f),
            slider("effectsVolume", kEffects, "mcEffectsVolume", 1.0f, 0.0f, 1.0f, 0.05f),
            slider("voiceVolume", kVoices, "mcVoiceVolume", 1.0f, 0.0f, 1.0f, 0.05f),
            // The design's look speed of 2 is the middle of the mouse's range.
            slider("mouseSensitivity", kSensitivity, "mcMouseSensitivity", 2.0f, 0.2f, 6.0f, 0.1f),
            {"invertY", &kInvertY, OptionKind::Toggle, "mcInvertY", 0, 0, 1, 1, {}},
            // The player rig's camera is made with 65 degrees.
            slider("fieldOfView", kFieldOfView, "mcFieldOfView", 65.0f, 60.0f, 100.0f, 1.0f),
            {"subtitleSize",
             &kSubtitleSize,
             OptionKind::Choice,
             "mcSubtitleSize",
             1,
             0,
             3,
             1,
             {{&kSmall, 0}, {&kNormal, 1}, {&kLarge, 2}, {&kHuge, 3}}},
            {"windowMode",
             &kWindowMode,
             OptionKind::Choice,
             "mcWindowMode",
             0,
             0,
             2,
             1,
             {{&kWindowed, 0}, {&kBorderless, 1}, {&kFullscreen, 2}}},
            {"resolution", &kResolution, OptionKind::Resolution, nullptr, 0, 0, 0, 1, {}},
            {"vsync", &kVSync, OptionKind::Toggle, kVSyncKey, 0, 0, 1, 1, {}},
            {"frameCap",
             &kFrameCap,
             OptionKind::Choice,
             kFrameCapKey,
             kDefaultFrameCap,
             0,
             240,
             1,
             {{nullptr, 30}, {nullptr, 60}, {nullptr, 120}, {nullptr, 144}, {&kUnlimited, 0}}},
            // The share of the window the 3D view is drawn at; dynamic holds the frame-time target.
            {"renderScale",
             &kRenderScale,
             OptionKind::Choice,
             kRenderScaleKey,
             kDefaultRenderScalePercent,
             0,
             100,
             1,
             {{nullptr, 50},
              {nullptr, 60},
              {nullptr, 70},
              {nullptr, 80},
              {nullptr, 90},
              {nullptr, 100},
              {&kDynamic, AppServices::kDynamicRenderScale}}},
            // The design's graphics settings, kept where the design keeps them.
            {"ambientOcclusion",
             &kOcclusion,
             OptionKind::Choice,
             nullptr,
             0,
             0,
             2,
             1,
             {{&kOff, 0}, {&kOn, 1}, {&kLow, 2}}},
            {"quality", &kQuality, OptionKind::Choice, nullptr, 2, 1, 3, 1, {{&kLow, 1}, {&kMedium, 2}, {&kHigh, 3}}},
            binding("keyForward", kForward, Key::W),
            binding("keyBack", kBack, Key::S),
            binding("keyLeft", kLeft, Key::A),
            binding("keyRight", kRight, Key::D),
            binding("keyRun", kRun, Key::LeftShift),
            binding("keyUse", kUse, Key::E),
            binding("keyReload", kReload, Key::R),
            binding("keyGrenade", kGrenade, Key::G),
            binding("keyFlashlight", kFlashlight, Key::F),
            binding("keyWeapons", kWeapons, Key::Tab),
            binding("keyLastWeapon", kLastWeapon, Key::Q),
        };
        return v;
    }();
    return items;
}

// Names are matched exactly and the first match wins, so a name must be unique in the table. An
// unknown name gives null.
const OptionItem* findOption(const std::string& name) {
    for (const OptionItem& item : optionItems())
        if (name == item.name) return &item;
    return nullptr;
}

float optionValue(const OptionItem& item) {
    std::string key = keyOf(item);
    if (key.empty() || !hasRuntime()) return item.defaultValue;
    switch (item.kind) {
        case OptionKind::Slider: {
            float v = prefs().getFloat(key, item.defaultValue);
            // The finite test has to come before the clamp: NaN compares false with both bounds
            // and would pass through it unchanged. A stored field of view of 120 comes back as
            // 100, while NaN gives 65.
            return std::isfinite(v) ? std::clamp(v, item.min, item.max) : item.defaultValue;
        }
        case OptionKind::Toggle:
            return prefs().getInt(key, static_cast<int32_t>(item.defaultValue)) != 0 ? 1.0f : 0.0f;
        case OptionKind::Choice: {
            int32_t v = prefs().getInt(key, static_cast<int32_t>(item.defaultValue));
            // Choices are checked against their list, not against min and max: a stored frame cap
            // of 75 lies between 0 and 240 but matches no choice, so the result is 60.
            for (const OptionChoice& c : item.choices)
                if (c.value == v) return static_cast<float>(v);
            return item.defaultValue;  // a value no choice has: the default, as for a damaged store
        }
        case OptionKind::KeyBinding: {
            int32_t v = prefs().getInt(key, static_cast<int32_t>(item.actionKey));
            // Unknown and Count are both excluded, so only real keys pass. Escape is refused as a
            // binding too, and the action then falls back to its default key.
            if (v <= static_cast<int32_t>(Key::Unknown) || v >= static_cast<int32_t>(Key::Count) ||
                static_cast<Key>(v) == Key::Escape)
                return item.defaultValue;
            return static_cast<float>(v);
        }
        case OptionKind::Resolution:
            return 0.0f;
    }
    return item.defaultValue;
}

// Only sliders are limited on the way in; other kinds are rounded to the nearest whole number and
// checked when optionValue reads them. Rounding rather than truncating keeps a float just under a
// whole number, such as 2.9999, at 3.
void storeOption(const OptionItem& item, float value) {
    std::string key = keyOf(item);
    if (key.empty() || !hasRuntime()) return;
    if (item.kind == OptionKind::Slider)
        prefs().setFloat(key, std::clamp(value, item.min, item.max));
    else
        prefs().setInt(key, static_cast<int32_t>(std::lround(value)));
}

std::string optionText(const OptionItem& item, float value, const DilNumber* dns) {
    auto word = [&](const Message& m) { return localise(dns, m.english()).value_or(m.english()); };
    char buffer[32];
    switch (item.kind) {
        case OptionKind::Slider:
            // The row's range picks the format: a volume of 0.35, with a maximum of 1, shows as
            // 35%; a field of view, with a step of 1, shows as 65; a mouse sensitivity, with a
            // step of 0.1, shows as 2.0.
            if (item.max <= 1.0f) {
                std::snprintf(buffer, sizeof buffer, "%d%%", static_cast<int>(std::lround(value * 100.0f)));
            } else if (item.step >= 1.0f) {
                std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(std::lround(value)));
            } else {
                std::snprintf(buffer, sizeof buffer, "%.1f", value);
            }
            return buffer;
        case OptionKind::Toggle:
            return word(value != 0.0f ? kOn : kOff);
        case OptionKind::Choice:
            // A choice without a label shows its number, so a frame cap of 144 reads "144" while 0
            // reads as the word for unlimited. A value that matches no choice gives an empty text.
            for (const OptionChoice& c : item.choices)
                if (c.value == static_cast<int32_t>(std::lround(value)))
                    return c.label ? word(*c.label) : std::to_string(c.value);
            return "";
        case OptionKind::KeyBinding:
            return keyLabel(static_cast<Key>(static_cast<int>(value)));
        case OptionKind::Resolution:
            return "";
    }
    return "";
}

// The stored speed is divided by the row's default to give a factor: 3.0 over 2.0 is 1.5, and the
// range 0.2 to 6 becomes 0.1 to 3. The default in that row must therefore never be 0.
LookOptions lookOptions() {
    LookOptions o;
    if (const OptionItem* s = findOption("mouseSensitivity")) o.mouseScale = optionValue(*s) / s->defaultValue;
    if (const OptionItem* i = findOption("invertY")) o.invertY = optionValue(*i) != 0.0f;
    return o;
}

// The choice's number is cast straight to WindowMode, so the values in the windowMode row must
// match that enumeration. The row must also exist, since the lookup is not tested for null.
WindowMode storedWindowMode() {
    const OptionItem* item = findOption("windowMode");
    return static_cast<WindowMode>(static_cast<int>(optionValue(*item)));
}

// Width and height are accepted or refused together: 1280 by 200 gives an empty size, not a
// corrected one. An absent entry reads as 0 and fails the same test.
DisplaySize storedResolution() {
    if (!hasRuntime()) return {};
    DisplaySize d{prefs().getInt("mcResolutionWidth", 0), prefs().getInt("mcResolutionHeight", 0)};
    if (d.width < 320 || d.height < 240 || d.width > 16384 || d.height > 16384) return {};
    return d;
}

// The map is emptied first, so the result depends only on the stored bindings and not on what was
// bound before.
void applyKeyBindings() {
    keyRemap().clear();
    for (const OptionItem& item : optionItems())
        if (item.kind == OptionKind::KeyBinding)
            keyRemap().bind(item.actionKey, static_cast<Key>(static_cast<int>(optionValue(item))));
}

// Compares the keys in effect, defaults included: moving forward rebound to E conflicts with an
// untouched USE. The item must be a row of the table itself, because a copy would have another
// address and clash with its own row.
bool bindingConflicts(const OptionItem& item) {
    if (item.kind != OptionKind::KeyBinding) return false;
    float mine = optionValue(item);
    for (const OptionItem& other : optionItems())
        if (&other != &item && other.kind == OptionKind::KeyBinding && optionValue(other) == mine) return true;
    return false;
}

void applyAppOptions(AppServices& app) {
    const std::pair<const char*, VolumeChannel> volumes[] = {{"masterVolume", VolumeChannel::Master},
                                                             {"musicVolume", VolumeChannel::Music},
                                                             {"effectsVolume", VolumeChannel::Effects},
                                                             {"voiceVolume", VolumeChannel::Voice}};
    // The names here and below must stay in the table, as each lookup is dereferenced directly.
    for (auto [name, channel] : volumes) app.setVolume(channel, optionValue(*findOption(name)));
    app.setVSync(optionValue(*findOption("vsync")) != 0.0f);
    app.setTargetFrameRate(static_cast<int>(optionValue(*findOption("frameCap"))));
    app.setRenderScalePercent(static_cast<int>(optionValue(*findOption("renderScale"))));
    WindowMode mode = storedWindowMode();
    DisplaySize size = storedResolution();
    // A stored size counts only when there is one and the mode is not borderless. With 1280 by 720
    // stored and a window of 1920 by 1080, the window is set again; when mode and size already
    // match, it is left alone.
    bool sizeDiffers = size.width > 0 && !(app.resolution() == size) && mode != WindowMode::Borderless;
    if (mode != app.windowMode() || sizeDiffers) app.setWindowMode(mode, size.width, size.height);
    applyKeyBindings();
}

}  // namespace mc
