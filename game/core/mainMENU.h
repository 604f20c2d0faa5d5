#pragma once
// The main menu: new game, continue at the stored story state, settings, the armoury panel, two
// links and quit.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_components.h"
#include "game/core/StatesControl.h"
#include "game/localisation/DilAyar.h"
#include "game/localisation/DilAyarGame.h"
#include "game/settings/GraphicPrefps.h"

namespace mc {

class mainMENU : public Component {
    MC_COMPONENT(mainMENU)
public:
    Ref<GameObject> SettingPanel, LauangePanel, GraphicPanel, WeaponandArmoryPanel, ExitPanel, NewGamePanel,
        LoadingPanel;
    Ref<GameObject> WeaponandArmoryButton, YoutubeButton, InstagramButton;
    Ref<AudioSource> SesKaynak;
    std::string ClickSound;
    Ref<StatesControl> scs;
    Ref<DilAyar> das;
    std::vector<Ref<DilAyarGame>> dags;
    Ref<GraphicPrefps> gps;
    std::string YoutubeUrl, InstagramUrl;
    // Where the menu tells the player why Continue cannot go on (the story is finished, the saved
    // progress is no story state, the scene is not there).
    Ref<Text> NoticeText;
    Ref<DilNumber> DNS;

    void start() override;

    void NewGamePanelVoid();
    void NewGamePanelOffVoid();
    void NewGameVoid();
    void ContineGameVoidd();
    void ExitPanelVoid();
    void ExitPanelOffVoid();
    void ExitGAMEVoid();
    void ExitButton();
    void WeaponAndArmoryPanelVoid();
    void WeaponAndArmoryPaneOfflVoid();
    void SettingPanelVoid();
    void SettingPaneOfflVoid();
    void LanguagePanelVoid();
    void GraphicPanelVoid();
    void YouTubeUrlVoid();
    void InstagramUrlVoid();

private:
    Routine startUpIE();
    void click();
    void setFixedTexts(bool on, int count);
    void showNotice(const class Message& message);
    // The stored story state cannot be read (a float, or no row although other progress is
    // stored): continue says so, and the story mirror never writes over it.
    bool storyUnreadable_ = false;
};

}  // namespace mc
