#pragma once
// OptionsMenu: the options of a PC game, in the main menu and the pause menu alike. The prefab
// (content/prefabs/ui/options_menu.json) lays out the panel, its tabs and its close button and
// lists each page's items by name; the rows are built here from the item table of
// player_options.h, so an item is added by a row there and its name on a page.
//
// When the scene starts it applies what is stored: volumes, the window, vsync and the frame cap,
// key bindings, and to its scene the field of view and the subtitle size. A change applies at once
// and is stored at once (the store writes at the end of the frame).
//
// Sliders follow the mouse or a finger dragged along them; with the keyboard or a gamepad the
// arrows or the pad's cross move between rows (up, down) and change the chosen one (left, right);
// Enter or the pad's A on a key binding waits for the key to bind.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/scene_render.h"
#include "engine/ui/ui_components.h"
#include "game/localisation/DilNumber.h"
#include "game/settings/GraphicPrefps.h"
#include "game/settings/player_options.h"

namespace mc {

class OptionsMenu : public Component {
    MC_COMPONENT(OptionsMenu)
public:
    Ref<GameObject> Panel;  // shown while the options are open
    Ref<GameObject> Pages;  // where each page's rows are built, one child a page
    // Each page's items by name, top to bottom.
    std::vector<std::string> SoundPage, ControlsPage, KeysPage, DisplayPage, GraphicsPage;
    std::vector<Ref<Button>> Tabs;  // the tabs in the order of the pages above
    Ref<DilNumber> DilnScript;
    Ref<Camera> camera;                // the player's view (field of view); none in the menu
    std::vector<Ref<Text>> subtitles;  // the captions and messages the subtitle size scales
    Ref<GraphicPrefps> gps;            // the design's ambient-occlusion mode
    Ref<AudioSource> SesKaynak;
    std::string ClickSound;

    void start() override;
    void update() override;
    void onDisable() override;

    void OpenVoid();
    void CloseVoid();
    void SoundPageVoid() { showPage(0); }
    void ControlsPageVoid() { showPage(1); }
    void KeysPageVoid() { showPage(2); }
    void DisplayPageVoid() { showPage(3); }
    void GraphicsPageVoid() { showPage(4); }
    void ResetKeysVoid();
    // "name +" or "name -": one step of an item (a slider's step, the next or previous choice).
    void StepVoid(const std::string& nameAndDirection);
    // "name": a key binding waits for its key; a toggle flips.
    void PickVoid(const std::string& name);

    // For the slider rows: sets an item from a fraction 0..1 of its range.
    void setFraction(const OptionItem& item, float fraction);
    float value(const OptionItem& item) const;
    void setValue(const OptionItem& item, float value);
    int page() const { return page_; }
    const OptionItem* listening() const { return listening_; }
    const OptionItem* focused() const;

private:
    struct Row {
        const OptionItem* item;
        Ref<Text> label, value;
        Ref<UiImage> background;
        Ref<RectTransform> fill;  // sliders
    };
    void build();
    void buildRow(GameObject& page, const OptionItem& item, Vec2 position, float width);
    void showPage(int page);
    void refresh();
    void navigate();
    void applyScene();
    void click();
    void listenForKey();

    std::vector<std::vector<Row>> rows_;  // by page
    std::vector<Ref<GameObject>> pageObjects_;
    std::vector<float> subtitleSizes_;
    int page_ = 0;
    int focus_ = 0;
    const OptionItem* listening_ = nullptr;
    bool built_ = false;
    bool skipFrame_ = false;  // the frame the wait for a key began in
};

}  // namespace mc
