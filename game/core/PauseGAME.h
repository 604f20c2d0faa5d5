#pragma once
// The level's loading screen, tap-to-play control, and the in-game controls that change the
// game's pace: the pause menu (time stopped), the weapon selection panel (slow motion), the
// weapon and ammunition panel, the graphics panel, a sound switch and the return to the menu.
// Esc or a gamepad's Start button opens and closes the pause menu once play has begun. One panel
// shows at a time, and none of them opens while the game-over panel is up.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_components.h"
#include "game/ads/AdController.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/StatesControl.h"
#include "game/core/holds.h"
#include "game/localisation/DilAyar.h"
#include "game/localisation/DilAyarGame.h"
#include "game/settings/GraphicPrefps.h"

namespace mc {

class PauseGAME : public Component {
    MC_COMPONENT(PauseGAME)
public:
    Ref<GameObject> PauseMenu, GraphicPanel, WeaponAndAmmoPanel, GunsSelectPanel, LoadingPanel, LoadingText,
        TaptoPlayButton, PausePanel, GameOverPanel, SoruPanel;
    Ref<AudioSource> SesKaynak;
    std::string ClickSound, WeaponsOnSound;
    Ref<GameObject> HeartSound;
    std::vector<Ref<AudioListener>> Sound;
    bool SoundBool = true;
    Ref<UiImage> SoundIamge;
    // Both dark enough for the button's light label to read in either state.
    Color SoundOnSprite{0.23f, 0.06f, 0.06f, 1.0f};
    Color SoundOffSprite{0.1f, 0.08f, 0.08f, 1.0f};
    Ref<Text> SoundLabel;  // says which state the switch is in: "SOUND: ON" or "SOUND: OFF"
    Ref<DilAyar> DAS;
    std::vector<Ref<DilAyarGame>> DAGS;
    Ref<GraphicPrefps> gps;
    Ref<AmmoPrefapScript> aps;
    Ref<PlayerPrefHealt> pphs;
    Ref<StatesControl> scs;
    Ref<AdController> ads;
    // The play HUD (health, ammunition, controls): hidden while the loading panel or the pause
    // menu covers the game, so that no counter reads as part of those screens. A canvas drawn
    // above the menus is built switched off, so the first frame of a level, drawn before any
    // update, does not show it over the loading panel either.
    std::vector<Ref<Canvas>> HudCanvases;

    void start() override;
    void update() override;
    void lateUpdate() override;

    void PauseMenuVoid();
    void RusumeGameVoid();
    void MainVoid();
    void GraphicSettingVoid();
    void WeaponSelectVoid();
    void WeaponSelectOffVoid();
    void WeaponAndAmmoPanelVoid();
    void WeaponAndAmmoPanelOffVoid();
    void SoundOnVoid();
    void LoadPanelOffVoid();
    void ScriptFalseVoid();

    Routine taptostarie();
    Routine ScriptFalseIE();
    Routine MainMenuIE();

    bool playing() const { return playing_; }

private:
    bool gameOver() const;
    void closePanelsForGameOver();
    void click();
    void showSoundState();
    void coverHud();
    bool playing_ = false;
    bool wasFocused_ = true;  // the window had the focus at the last update
    HoldToken loading_;       // the player's input, held until play begins
};

}  // namespace mc
