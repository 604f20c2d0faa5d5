#include "game/core/PauseGAME.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/frame_input.h"
#include "engine/input/mouse_capture.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/story_catalogue.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {
const Message kSoundOn{"SOUND: ON"};
const Message kSoundOff{"SOUND: OFF"};
}  // namespace

void PauseGAME::describe(Schema<PauseGAME>& s) {
    s.field("PauseMenu", &PauseGAME::PauseMenu)
        .field("GraphicPanel", &PauseGAME::GraphicPanel)
        .field("WeaponAndAmmoPanel", &PauseGAME::WeaponAndAmmoPanel)
        .field("GunsSelectPanel", &PauseGAME::GunsSelectPanel)
        .field("LoadingPanel", &PauseGAME::LoadingPanel)
        .field("LoadingText", &PauseGAME::LoadingText)
        .field("TaptoPlayButton", &PauseGAME::TaptoPlayButton)
        .field("PausePanel", &PauseGAME::PausePanel)
        .field("GameOverPanel", &PauseGAME::GameOverPanel)
        .field("SoruPanel", &PauseGAME::SoruPanel)
        .field("SesKaynak", &PauseGAME::SesKaynak)
        .field("ClickSound", &PauseGAME::ClickSound)
        .field("WeaponsOnSound", &PauseGAME::WeaponsOnSound)
        .field("HeartSound", &PauseGAME::HeartSound)
        .field("Sound", &PauseGAME::Sound)
        .field("SoundBool", &PauseGAME::SoundBool)
        .field("SoundIamge", &PauseGAME::SoundIamge)
        .field("SoundOnSprite", &PauseGAME::SoundOnSprite)
        .field("SoundOffSprite", &PauseGAME::SoundOffSprite)
        .field("SoundLabel", &PauseGAME::SoundLabel)
        .field("DAS", &PauseGAME::DAS)
        .field("DAGS", &PauseGAME::DAGS)
        .field("gps", &PauseGAME::gps)
        .field("aps", &PauseGAME::aps)
        .field("pphs", &PauseGAME::pphs)
        .field("scs", &PauseGAME::scs)
        .field("ads", &PauseGAME::ads)
        .field("HudCanvases", &PauseGAME::HudCanvases)
        .handler("PauseMenuVoid", &PauseGAME::PauseMenuVoid)
        .handler("RusumeGameVoid", &PauseGAME::RusumeGameVoid)
        .handler("MainVoid", &PauseGAME::MainVoid)
        .handler("GraphicSettingVoid", &PauseGAME::GraphicSettingVoid)
        .handler("WeaponSelectVoid", &PauseGAME::WeaponSelectVoid)
        .handler("WeaponSelectOffVoid", &PauseGAME::WeaponSelectOffVoid)
        .handler("WeaponAndAmmoPanelVoid", &PauseGAME::WeaponAndAmmoPanelVoid)
        .handler("WeaponAndAmmoPanelOffVoid", &PauseGAME::WeaponAndAmmoPanelOffVoid)
        .handler("SoundOnVoid", &PauseGAME::SoundOnVoid)
        .handler("LoadPanelOffVoid", &PauseGAME::LoadPanelOffVoid)
        .handler("ScriptFalseVoid", &PauseGAME::ScriptFalseVoid)
        .handler("taptostarie", &PauseGAME::taptostarie)
        .handler("ScriptFalseIE", &PauseGAME::ScriptFalseIE)
        .handler("MainMenuIE", &PauseGAME::MainMenuIE);
}

void PauseGAME::start() {
    // Nothing the player does reaches the world under the loading screen: a key held through it
    // would walk the body off before play begins.
    if (!playing_ && !loading_.holding()) loading_ = playerInputHold().take();
    showSoundState();
    startRoutine(ScriptFalseIE());
    startRoutine(taptostarie());
}

void PauseGAME::update() {
    if (gameOver()) {
        closePanelsForGameOver();
        return;
    }
    // Desktop and gamepad players open and close the pause menu as they expect to.
    InputState& in = frameInput();
    // A window left for another (Alt+Tab, a click elsewhere) pauses the game, as a PC game does.
    bool lostFocus = wasFocused_ && !in.focused();
    wasFocused_ = in.focused();
    if (lostFocus && playing_ && !(PauseMenu && PauseMenu->activeSelf())) {
        PauseMenuVoid();
        return;
    }
    if (!playing_ || !(in.pressedThisFrame(Key::Escape) || in.pressedThisFrame(GamepadButton::Start))) return;
    in.consumePress(Key::Escape);  // handled here: the rig's own Esc (free the mouse) stays out of it
    if (PauseMenu && PauseMenu->activeSelf())
        RusumeGameVoid();
    else
        PauseMenuVoid();
}

// Late in every frame, after its handlers and routines, the HUD is never drawn over a panel
// opened in it; the handlers here that open or close those panels apply it at once.
void PauseGAME::lateUpdate() { coverHud(); }

void PauseGAME::coverHud() {
    bool covered = (LoadingPanel && LoadingPanel->activeInHierarchy()) || (PauseMenu && PauseMenu->activeInHierarchy());
    for (auto& canvas : HudCanvases)
        if (canvas && canvas->enabled() == covered) canvas->setEnabled(!covered);
}

// The dead player only chooses between playing again and a revival: nothing pauses or slows the
// game under the game-over panel, so either choice goes on at normal speed.
bool PauseGAME::gameOver() const { return playing_ && GameOverPanel && GameOverPanel->activeInHierarchy(); }

void PauseGAME::closePanelsForGameOver() {
    if (PauseMenu && PauseMenu->activeSelf()) RusumeGameVoid();
    if (GunsSelectPanel && GunsSelectPanel->activeSelf()) WeaponSelectOffVoid();
}

void PauseGAME::click() {
    if (SesKaynak) SesKaynak->PlayOneShot(ClickSound);
}

void PauseGAME::PauseMenuVoid() {
    if (gameOver()) return;
    // One panel at a time: the weapon panel gives way to the pause menu.
    if (GunsSelectPanel && GunsSelectPanel->activeSelf()) {
        setActive(GunsSelectPanel, false);
        setActive(HeartSound, false);
    }
    mouseCapture().suspend();  // the menu needs the cursor; resuming gives mouse look back
    setActive(PauseMenu, true);
    click();
    setSwitchedOn(gps.get(), true);
    Time::timeScale = 0.0f;
    coverHud();
}

void PauseGAME::RusumeGameVoid() {
    mouseCapture().resume();
    setActive(PauseMenu, false);
    setSwitchedOn(gps.get(), false);
    click();
    Time::timeScale = 1.0f;
    coverHud();
}

void PauseGAME::MainVoid() {
    Time::timeScale = 1.0f;
    click();
    startRoutine(MainMenuIE());
    log::info("mainmenu");
}

void PauseGAME::GraphicSettingVoid() {
    setActive(GraphicPanel, true);
    click();
}

void PauseGAME::WeaponSelectVoid() {
    if (gameOver() || (PauseMenu && PauseMenu->activeSelf())) return;
    setActive(GunsSelectPanel, true);
    if (SesKaynak) SesKaynak->PlayOneShot(WeaponsOnSound);
    Time::timeScale = 0.3f;
    setActive(HeartSound, true);
}

void PauseGAME::WeaponSelectOffVoid() {
    setActive(GunsSelectPanel, false);
    Time::timeScale = 1.0f;
    setActive(HeartSound, false);
}

void PauseGAME::WeaponAndAmmoPanelVoid() {
    setSwitchedOn(aps.get(), true);
    setActive(WeaponAndAmmoPanel, true);
    click();
}

void PauseGAME::WeaponAndAmmoPanelOffVoid() {
    setSwitchedOn(aps.get(), false);
    setActive(WeaponAndAmmoPanel, false);
    click();
}

void PauseGAME::SoundOnVoid() {
    SoundBool = !SoundBool;
    for (auto& listener : Sound) setSwitchedOn(listener.get(), SoundBool);
    if (SoundIamge) SoundIamge->color = SoundBool ? SoundOnSprite : SoundOffSprite;
    showSoundState();
    if (SoundBool) click();
}

void PauseGAME::showSoundState() {
    writeMessage(SoundLabel.get(), DAS ? DAS->DilnScript.get() : nullptr, SoundBool ? kSoundOn : kSoundOff);
}

void PauseGAME::LoadPanelOffVoid() {
    ScriptFalseVoid();
    if (ads) ads->MermiEngel = false;
    setActive(PausePanel, false);
    setActive(LoadingPanel, false);
    setActive(TaptoPlayButton, false);
    setActive(GameOverPanel, false);
    setActive(SoruPanel, false);
    playing_ = true;
    loading_.release();
    coverHud();
}

// Until now the owners have loaded their stored values and the fixed texts were written in the
// stored language; from here on nothing of the visit is stored until it is left forward.
void PauseGAME::ScriptFalseVoid() {
    setSwitchedOn(DAS.get(), false);
    setSwitchedOn(gps.get(), false);
    switchFixedTexts(DAGS, 33, false);
    setSwitchedOn(aps.get(), false);
    setSwitchedOn(pphs.get(), false);
    setSwitchedOn(scs.get(), false);
}

Routine PauseGAME::ScriptFalseIE() {
    co_await wait(0.15f);
    ScriptFalseVoid();
}

Routine PauseGAME::taptostarie() {
    co_await wait(7.0f);
    setActive(LoadingText, false);
    setActive(TaptoPlayButton, true);
}

Routine PauseGAME::MainMenuIE() {
    co_await wait(0.6f);
    scenes().loadSync(kMainMenuScene);
}

}  // namespace mc
