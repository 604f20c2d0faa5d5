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
    Color SoundOnSprite{0.85f, 0.85f, 0.8f, 1.0f};
    Color SoundOffSprite{0.4f, 0.15f, 0.15f, 1.0f};
    Ref<DilAyar> DAS;
    std::vector<Ref<DilAyarGame>> DAGS;
    Ref<GraphicPrefps> gps;
    Ref<AmmoPrefapScript> aps;
    Ref<PlayerPrefHealt> pphs;
    Ref<StatesControl> scs;
    Ref<AdController> ads;

    void start() override;
    void update() override;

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
    bool playing_ = false;
};

}  // namespace mc
