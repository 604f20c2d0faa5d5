/*
 * Runs the main menu: its buttons show and hide panels, start or continue the story by loading a
 * scene, and switch the story, graphics and language components on and off. start() judges the
 * stored story state before anything can write over it; a short routine then switches those
 * components off and reports one problem of the preference store. After that the settings handlers
 * switch graphics and language on while their panel is open, and a new game switches the story
 * mirror on to commit its first state. Notices from the store and from the buttons all go through
 * showNotice.
 */
#include "game/core/mainMENU.h"

#include <algorithm>
#include <set>

#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/store/pref_store.h"
#include "game/levels/level_mechanics.h"
#include "game/levels/story_catalogue.h"
#include "game/localisation/localised_text.h"

namespace mc {
namespace {
// The English wording is more than a label: showNotice logs it when the text cannot be written,
// and valueName falls back on it.
const Message kStoryFinished{"You have finished the story. Start a new game to play it again."};
const Message kNotAStoryState{"The saved progress is not a story state. Start a new game."};
const Message kSceneMissing{"This part of the city is not open yet."};
// What the preference store could not do, said once in plain words.
const Message kCannotSave{
    "Your progress cannot be saved: the disk is full or the game's folder cannot be written. What was saved before is "
    "kept."};
const Message kCannotOpen{
    "Your saved progress could not be opened. You can play, but nothing will be saved this time."};
const Message kStartedFresh{
    "Your saved progress was damaged and has been put aside. The game starts from the beginning."};
const Message kPartlyKept{
    "Your saved progress was damaged and has been put aside. What could still be read has been kept."};
// Ends in a colon because startUpIE appends the lost names and a full stop to it.
const Message kValuesDropped{"Some saved values could not be read and start again from their defaults:"};
// What a stored key is to a player, for the list of values lost.
const Message kStoryProgress{"story progress"};
const Message kMoneyValue{"money"};
const Message kGoldValue{"gold"};
const Message kRankAndKills{"rank and kills"};
const Message kLanguageValue{"language"};
const Message kRecentLost{"The last changes before the game closed could not be recovered."};
const Message kSavingFailed{"Your latest progress could not be saved. The game keeps trying."};

const Message& messageFor(StoreProblem problem) {
    // There is no default case, so a compiler that checks enum switches can warn when a new
    // problem has no message. SavingFailed shares the return after the switch, which also answers
    // for a value outside the enum.
    switch (problem) {
        case StoreProblem::CannotSave:
            return kCannotSave;
        case StoreProblem::CannotOpen:
            return kCannotOpen;
        case StoreProblem::StartedFresh:
            return kStartedFresh;
        case StoreProblem::RecentLost:
            return kRecentLost;
        case StoreProblem::PartlyKept:
            return kPartlyKept;
        case StoreProblem::ValuesDropped:
            return kValuesDropped;
        case StoreProblem::SavingFailed:
            break;
    }
    return kSavingFailed;
}

// The player's name of a stored key; a key the game has no name for is given as it is stored.
std::string valueName(const DilNumber* dns, const std::string& key) {
    // All these keys give one name to the player, so a store that lost both "zk" and "hk" reports
    // "rank and kills" once, after startUpIE drops the repeat.
    static const std::set<std::string> ranks = {"rank", "zk",    "hk",  "pk",  "sk",  "gk",  "mom",
                                                "rpo",  "rankm", "zkm", "hkm", "pkm", "skm", "gkm"};
    static const std::set<std::string> languages = {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"};
    const Message* m = key == "sn"            ? &kStoryProgress
                       : key == "money"       ? &kMoneyValue
                       : key == "gold"        ? &kGoldValue
                       : ranks.count(key)     ? &kRankAndKills
                       : languages.count(key) ? &kLanguageValue
                                              : nullptr;
    if (!m) return "\"" + key + "\"";
    return localise(dns, m->english()).value_or(m->english());
}
}  // namespace

void mainMENU::describe(Schema<mainMENU>& s) {
    // The names are plain strings: renaming a member leaves its registered name as it was.
    s.field("SettingPanel", &mainMENU::SettingPanel)
        .field("LauangePanel", &mainMENU::LauangePanel)
        .field("GraphicPanel", &mainMENU::GraphicPanel)
        .field("WeaponandArmoryPanel", &mainMENU::WeaponandArmoryPanel)
        .field("ExitPanel", &mainMENU::ExitPanel)
        .field("NewGamePanel", &mainMENU::NewGamePanel)
        .field("LoadingPanel", &mainMENU::LoadingPanel)
        .field("WeaponandArmoryButton", &mainMENU::WeaponandArmoryButton)
        .field("YoutubeButton", &mainMENU::YoutubeButton)
        .field("InstagramButton", &mainMENU::InstagramButton)
        .field("SesKaynak", &mainMENU::SesKaynak)
        .field("ClickSound", &mainMENU::ClickSound)
        .field("scs", &mainMENU::scs)
        .field("das", &mainMENU::das)
        .field("dags", &mainMENU::dags)
        .field("gps", &mainMENU::gps)
        .field("YoutubeUrl", &mainMENU::YoutubeUrl)
        .field("InstagramUrl", &mainMENU::InstagramUrl)
        .field("NoticeText", &mainMENU::NoticeText)
        .field("DNS", &mainMENU::DNS)
        .handler("NewGamePanelVoid", &mainMENU::NewGamePanelVoid)
        .handler("NewGamePanelOffVoid", &mainMENU::NewGamePanelOffVoid)
        .handler("NewGameVoid", &mainMENU::NewGameVoid)
        .handler("ContineGameVoidd", &mainMENU::ContineGameVoidd)
        .handler("ExitPanelVoid", &mainMENU::ExitPanelVoid)
        .handler("ExitPanelOffVoid", &mainMENU::ExitPanelOffVoid)
        .handler("ExitGAMEVoid", &mainMENU::ExitGAMEVoid)
        .handler("ExitButton", &mainMENU::ExitButton)
        .handler("WeaponAndArmoryPanelVoid", &mainMENU::WeaponAndArmoryPanelVoid)
        .handler("WeaponAndArmoryPaneOfflVoid", &mainMENU::WeaponAndArmoryPaneOfflVoid)
        .handler("SettingPanelVoid", &mainMENU::SettingPanelVoid)
        .handler("SettingPaneOfflVoid", &mainMENU::SettingPaneOfflVoid)
        .handler("LanguagePanelVoid", &mainMENU::LanguagePanelVoid)
        .handler("GraphicPanelVoid", &mainMENU::GraphicPanelVoid)
        .handler("YouTubeUrlVoid", &mainMENU::YouTubeUrlVoid)
        .handler("InstagramUrlVoid", &mainMENU::InstagramUrlVoid);
}

namespace {

// Whether the store holds a story state that continue could read. Asked before any mirror has
// written this visit: the story mirror would otherwise store its default over what is there.
bool storyStateUnreadable() {
    const PrefStore& store = prefs();
    // Reads the key twice with different defaults. A value that cannot be read as an integer gives
    // back whichever default was passed, 0 and then 1, and so passes both tests. A stored 5 fails
    // the first test, and a stored 0 gives 0 again and fails the second.
    if (store.hasKey("sn")) return store.getInt("sn", 0) == 0 && store.getInt("sn", 1) == 1;
    // With no story key, other progress shows that the state was lost and not that the player is
    // new. A store with none of these keys returns false, so a first visit can still continue from
    // the default state.
    for (const char* progress : {"rank", "zk", "money", "gold"})
        if (store.hasKey(progress)) return true;
    return false;
}

}  // namespace

void mainMENU::start() {
    storyUnreadable_ = storyStateUnreadable();
    // Switched off at once and not left to startUpIE, whose wait lets frames pass in which the
    // mirror would store its default.
    if (storyUnreadable_) setSwitchedOn(scs.get(), false);
    startRoutine(startUpIE());
}

// Every mirror has loaded by now; from here on the menu shows the stored story state, language
// and graphics mode without writing them every frame.
Routine mainMENU::startUpIE() {
    co_await wait(0.01f);
    setSwitchedOn(scs.get(), false);
    setSwitchedOn(gps.get(), false);
    setSwitchedOn(das.get(), false);
    setFixedTexts(false, 20);
    // A problem with saving is told here, once; the first one found matters most.
    std::vector<StoreProblem> problems = prefs().takeProblems();
    if (problems.empty()) co_return;
    showNotice(messageFor(problems.front()));
    // The names are added to the text showNotice has just written, so this must come after that
    // call.
    if (problems.front() == StoreProblem::ValuesDropped && NoticeText) {
        std::vector<std::string> names;
        for (const std::string& key : prefs().droppedKeys()) {
            std::string name = valueName(DNS.get(), key);
            // Repeats are dropped by the name shown, not by the key, and the first appearance sets
            // the order.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        std::string list;
        // A space goes before the first name and a comma before each later one: "zk", "hk" and
        // "money" end the English notice with "defaults: rank and kills, money."
        for (const std::string& n : names) list += (list.empty() ? " " : ", ") + n;
        NoticeText->text += list + ".";
    }
}

void mainMENU::click() {
    if (SesKaynak) SesKaynak->PlayOneShot(ClickSound);
}

void mainMENU::setFixedTexts(bool on, int count) { switchFixedTexts(dags, count, on); }

void mainMENU::showNotice(const Message& message) {
    // If the message could not be written on screen, its English text still reaches the log.
    if (!writeMessage(NoticeText.get(), DNS.get(), message)) log::info(message.english());
    if (NoticeText) NoticeText->gameObject().setActive(true);
}

void mainMENU::NewGamePanelVoid() { setActive(NewGamePanel, true); }
void mainMENU::NewGamePanelOffVoid() { setActive(NewGamePanel, false); }

void mainMENU::NewGameVoid() {
    // Shown before the load is asked for and taken down again if it is refused, so the player is
    // not left behind a loading screen.
    setActive(LoadingPanel, true);
    // A new game starts where the story table has its first state.
    if (!scenes().loadAsync(continueSceneFor(kFirstStoryState))) {
        setActive(LoadingPanel, false);
        showNotice(kSceneMissing);
        return;
    }
    // The menu's story mirror was switched off at start-up: switch it on for the frames left so
    // that state 1 is stored before the house starts.
    if (StatesControl* states = scs.get()) {
        // Reached only once the load was accepted, so a refused start leaves the stored story
        // state alone. The number is set before the mirror is enabled, so that its next write
        // carries state 1 and not the old state.
        states->StateNumber = kFirstStoryState;
        states->setEnabled(true);
    }
}

void mainMENU::ContineGameVoidd() {
    log::info("Contine");
    // The mirror's number cannot be trusted here: it may be just the default, and continuing from
    // it would pass state 1 off as the player's progress.
    if (storyUnreadable_) return showNotice(kNotAStoryState);
    int state = scs ? scs->StateNumber : kFirstStoryState;
    const char* sceneName = continueSceneFor(state);
    if (!sceneName) {
        // No scene belongs to state 28 or to a number outside 1..28. State 28 gets the finished
        // notice; 0 or 40, for example, gets the one about saved progress.
        showNotice(state == kFinishedStoryState ? kStoryFinished : kNotAStoryState);
        return;
    }
    setActive(LoadingPanel, true);
    // A valid state can still name a scene that does not load, which gets its own notice.
    if (!scenes().loadAsync(sceneName)) {
        setActive(LoadingPanel, false);
        showNotice(kSceneMissing);
    }
}

void mainMENU::ExitPanelVoid() { setActive(ExitPanel, true); }
void mainMENU::ExitPanelOffVoid() { setActive(ExitPanel, false); }

void mainMENU::ExitGAMEVoid() {
    app().quit();
    log::info("Exit GAME");
}

void mainMENU::ExitButton() { app().quit(); }

void mainMENU::WeaponAndArmoryPanelVoid() {
    setActive(WeaponandArmoryPanel, true);
    click();
}

void mainMENU::WeaponAndArmoryPaneOfflVoid() {
    setActive(WeaponandArmoryPanel, false);
    click();
}

void mainMENU::SettingPanelVoid() {
    setActive(SettingPanel, true);
    click();
    // Both are on until the player picks a tab; from then on only that tab's component stays on.
    setSwitchedOn(gps.get(), true);
    setSwitchedOn(das.get(), true);
    setActive(WeaponandArmoryButton, false);
    setActive(YoutubeButton, false);
    setActive(InstagramButton, false);
}

void mainMENU::SettingPaneOfflVoid() {
    setActive(SettingPanel, false);
    click();
    // Puts the tabs back to graphics while the settings are hidden, so the next opening starts
    // there whichever tab was left.
    setActive(GraphicPanel, true);
    setActive(LauangePanel, false);
    // Both go off whichever tab was open, ending the writes that SettingPanelVoid allowed.
    setSwitchedOn(gps.get(), false);
    setSwitchedOn(das.get(), false);
    setFixedTexts(false, 21);
    setActive(WeaponandArmoryButton, true);
    setActive(YoutubeButton, true);
    setActive(InstagramButton, true);
}

void mainMENU::LanguagePanelVoid() {
    setActive(LauangePanel, true);
    setActive(GraphicPanel, false);
    click();
    setSwitchedOn(das.get(), true);
    setSwitchedOn(gps.get(), false);
    // The only place that switches the fixed texts on; the graphics tab and closing the settings
    // switch them off again.
    setFixedTexts(true, 21);
}

void mainMENU::GraphicPanelVoid() {
    // Each tab sets both panels and both components outright and toggles nothing, so pressing the
    // same tab twice leaves the same state.
    setActive(LauangePanel, false);
    setActive(GraphicPanel, true);
    click();
    setSwitchedOn(das.get(), false);
    setSwitchedOn(gps.get(), true);
    setFixedTexts(false, 21);
}

void mainMENU::YouTubeUrlVoid() { app().openUrl(YoutubeUrl); }
void mainMENU::InstagramUrlVoid() { app().openUrl(InstagramUrl); }

}  // namespace mc
