#pragma once
// The player's options: every item the options menu shows, what it stores under our own keys
// (beside the design's, which keep their own rules) and how it is applied. One table: an item is
// added to the menu by adding its row here and its name to a page of the menu's prefab.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/input/input_event.h"

namespace mc {

class DilNumber;
class Message;

// Resolution lists the display's sizes; the design's own settings (ambient occlusion, quality)
// are choices whose value lives where the design keeps it (key left empty here).
enum class OptionKind { Slider, Toggle, Choice, KeyBinding, Resolution };

struct OptionChoice {
    const Message* label;  // nullptr: the number itself is shown (a size, a frame rate)
    int32_t value;
};

struct OptionItem {
    const char* name;  // as the menu's prefab lists it
    const Message* label;
    OptionKind kind;
    const char* key;  // the stored key
    // Sliders: a float from min to max in steps; toggles and choices: an int.
    float defaultValue, min, max, step;
    std::vector<OptionChoice> choices;  // choices only
    Key actionKey = Key::Unknown;       // key bindings: the key the game reads for the action
};

// Every item, in no particular order of pages.
const std::vector<OptionItem>& optionItems();
const OptionItem* findOption(const std::string& name);

// The value as stored (or its default), kept within the item's range or its choices.
float optionValue(const OptionItem& item);
void storeOption(const OptionItem& item, float value);

// What the item shows for its value: a percentage, a decimal, a choice's label, a key's cap.
std::string optionText(const OptionItem& item, float value, const DilNumber* dns);

// The look options the player rig reads each frame.
struct LookOptions {
    float mouseScale = 1.0f;  // 1 at the design's look speed
    bool invertY = false;
};
LookOptions lookOptions();

// Stored keys the rest of the game reads.
inline constexpr const char* kVSyncKey = "mcVSync";
inline constexpr const char* kFrameCapKey = "mcFrameCap";
// The design's frame rate: 60 a second with vertical sync off.
inline constexpr int kDefaultFrameCap = 60;

// Applies what does not belong to a scene: volumes, the window, vsync, the frame cap and key
// bindings. The window is only touched when it differs from what is stored.
void applyAppOptions(AppServices& app);
void applyKeyBindings();
// The first window mode, size and so on as stored: for the window build's start.
WindowMode storedWindowMode();
DisplaySize storedResolution();

// The key bindings that share a key with another action (shown as conflicts).
bool bindingConflicts(const OptionItem& item);

}  // namespace mc
