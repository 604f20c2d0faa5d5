/*
 * Checks the main menu from the outside: a scene is built from JSON text, the menu's button
 * handlers are called directly, and the results are read from the panels, the component switches,
 * the stored values and the fake application. The story state travels through the store under
 * "sn", which New Game writes and Continue reads to choose a scene. Most tests run two frames
 * after loading, because the menu switches its helper components off on the second. Two plain
 * tests cover the lookup from state to scene and the filter for web addresses without any scene.
 */
#include "engine/store/cached_pref_store.h"
#include "game/core/StatesControl.h"
#include "game/core/mainMENU.h"
#include "game/levels/story_catalogue.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

TEST(StoryScenes, EveryStateContinuesInItsScene) {
    const std::pair<const char*, std::vector<int>> byScene[] = {
        {"1Evv", {1}},
        {"2Sehir1", {2, 6, 20}},
        {"3Apartment", {3, 5}},
        {"4Bodrum", {4}},
        {"5Sehir2", {7, 19}},
        {"6Sewer", {8, 13, 18}},
        {"7LabCoridor", {9, 12}},
        {"8Lab", {10, 11}},
        {"9Hastahane 1", {14, 17}},
        {"10HastahaneUstKAT 1", {15, 16}},
        {"11SchollCorridor", {21}},
        {"12SchoolGiris 1", {22, 24, 27}},
        {"13SchoolUstKat", {23}},
        {"14SchoolBodrum", {25, 26}},
    };
    // The count guards the table itself: states 1 to 27 are listed once each, so dropping one from
    // the lists is noticed even though every remaining lookup still passes.
    int covered = 0;
    for (auto& [name, states] : byScene)
        for (int s : states) {
            ASSERT_NE(continueSceneFor(s), nullptr) << s;
            EXPECT_STREQ(continueSceneFor(s), name) << "state " << s;
            ++covered;
        }
    EXPECT_EQ(covered, 27);
    // Both edges are tried, 0 just below the first state and 28 just above the last, along with
    // values far outside.
    for (int none : {0, -1, 28, 29, 1000}) EXPECT_EQ(continueSceneFor(none), nullptr) << none;
}

// A menu with its owners, panels and 21 fixed texts.
std::string menuScene() {
    // Two strings grow together: the objects T0 to T20, and the list of their names that the
    // menu's "dags" field refers to.
    std::string dags, texts;
    for (int i = 0; i < 21; ++i) {
        std::string n = "T" + std::to_string(i);
        // Each object begins with a comma because the texts are appended after "Notice", the last
        // fixed object of the scene. The names need a comma only between them, hence the test on i
        // below.
        texts +=
            R"js(,{"name": ")js" + n +
            R"js(", "components": [{"type": "Text"}, {"type": "DilAyarGame", "Text_Text": ".", "DilnScript": "S", "Ingilizce": "e"}]})js";
        dags += std::string(i ? "," : "") + "\"" + n + "\"";
    }
    // The raw strings need the js delimiter: the Instagram address contains a bracket followed by
    // a quote, which would end a plain raw string early. A "." in a field refers to the
    // component's own object, here S. Inside the closed Settings panel, Language starts inactive
    // and Graphics active, so Graphics is the tab seen first.
    return R"js({"objects": [
      {"name": "S", "components": [{"type": "DilNumber"}, {"type": "StatesControl"}, {"type": "DilAyar", "DilnScript": "."},
         {"type": "GraphicPrefps"},
         {"type": "mainMENU", "SettingPanel": "Settings", "LauangePanel": "Settings/Language", "GraphicPanel": "Settings/Graphics",
          "WeaponandArmoryPanel": "Armoury", "ExitPanel": "Exit", "NewGamePanel": "New", "LoadingPanel": "Loading",
          "WeaponandArmoryButton": "ArmouryButton", "YoutubeButton": "Yt", "InstagramButton": "Ig",
          "scs": ".", "das": ".", "gps": ".", "NoticeText": "Notice", "DNS": ".", "dags": [)js" +
           dags + R"js(],
          "YoutubeUrl": "https://example.org/video", "InstagramUrl": "javascript:alert(1)"}]},
      {"name": "Settings", "active": false, "children": [{"name": "Language", "active": false}, {"name": "Graphics"}]},
      {"name": "Armoury", "active": false}, {"name": "Exit", "active": false}, {"name": "New", "active": false},
      {"name": "Loading", "active": false}, {"name": "ArmouryButton"}, {"name": "Yt"}, {"name": "Ig"},
      {"name": "Notice", "active": false, "components": [{"type": "Text"}]})js" +
           texts + "]}";
}

// The helpers look up objects and components afresh on each call, so they stay valid when a test
// loads the menu again. They expect the path or type to exist. active() asks for the state in the
// hierarchy, so a tab inside a closed Settings panel counts as inactive whatever its own flag
// says.
struct MainMenu : GameFixture {
    mainMENU& menu() { return component<mainMENU>("S"); }
    bool on(const std::string& type) { return scene().find("S")->componentByType(type)->enabled(); }
    bool textOn(int i) { return menu().dags[i]->enabled(); }
    bool active(const std::string& path) { return scene().find(path)->activeInHierarchy(); }
};

TEST_F(MainMenu, StartUpSwitchesTheStoryLanguageAndGraphicsOwnersOffAfterAHundredthOfASecond) {
    load("0Menu", menuScene());
    // The first frame only begins the wait of 0.01 s. The next adds 1/60 s, about 0.017 s, which
    // is already past it, so the switches go off on frame two.
    frames(1);
    EXPECT_TRUE(on("StatesControl"));
    frames(1);
    EXPECT_FALSE(on("StatesControl"));
    EXPECT_FALSE(on("DilAyar"));
    EXPECT_FALSE(on("GraphicPrefps"));
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(textOn(i)) << i;
    EXPECT_TRUE(textOn(20)) << "the last fixed text is left on";
}

TEST_F(MainMenu, SettingsTabsSwitchTheirOwnersAndTexts) {
    load("0Menu", menuScene());
    frames(2);
    menu().SettingPanelVoid();
    EXPECT_TRUE(active("Settings"));
    EXPECT_TRUE(on("GraphicPrefps"));
    EXPECT_TRUE(on("DilAyar"));
    EXPECT_FALSE(active("ArmouryButton"));
    EXPECT_FALSE(active("Yt"));

    menu().LanguagePanelVoid();
    EXPECT_TRUE(active("Settings/Language"));
    EXPECT_FALSE(active("Settings/Graphics"));
    EXPECT_FALSE(on("GraphicPrefps"));
    // All 21 entries are checked here, the last included, unlike at start-up, where the loop stops
    // at 20.
    for (int i = 0; i < 21; ++i) EXPECT_TRUE(textOn(i)) << i;

    menu().GraphicPanelVoid();
    EXPECT_TRUE(active("Settings/Graphics"));
    EXPECT_FALSE(on("DilAyar"));
    EXPECT_TRUE(on("GraphicPrefps"));
    for (int i = 0; i < 21; ++i) EXPECT_FALSE(textOn(i)) << i;

    // Going back to the language tab first makes the next checks meaningful: closing has to
    // restore the graphics tab rather than find it already chosen.
    menu().LanguagePanelVoid();
    menu().SettingPaneOfflVoid();
    EXPECT_FALSE(active("Settings"));
    // activeSelf is read because the parent is now closed, and the hierarchy state would be false
    // for both tabs.
    EXPECT_TRUE(scene().find("Settings/Graphics")->activeSelf()) << "the graphics tab is the one shown next time";
    EXPECT_FALSE(scene().find("Settings/Language")->activeSelf());
    EXPECT_FALSE(on("DilAyar"));
    EXPECT_FALSE(on("GraphicPrefps"));
    EXPECT_FALSE(textOn(20));
    EXPECT_TRUE(active("ArmouryButton"));
    EXPECT_TRUE(active("Ig"));
}

TEST_F(MainMenu, NewGameStoresStateOneAndLoadsTheHouseKeepingEverythingElse) {
    addEmptyScene("1Evv");
    // An older story state and an unrelated value are stored first, to show that the first is
    // replaced by 1 and the second survives.
    store->setInt("sn", 15);
    store->setInt("db", 3);
    load("0Menu", menuScene());
    frames(2);
    menu().NewGameVoid();
    EXPECT_TRUE(active("Loading"));
    frames(1);
    EXPECT_EQ(store->getInt("sn", 0), 1) << "stored before the house starts";
    EXPECT_EQ(store->getInt("db", 0), 3);
    frames(2);
    EXPECT_EQ(scene().name(), "1Evv");
}

TEST_F(MainMenu, ContinueWithoutASceneLeavesTheMenuUsableAndSaysWhy) {
    struct Case {
        int state;
        const char* notice;
    };
    // State 28 is one past the last story state, 0 and 31 are no states at all, and 3 is a real
    // state whose scene "3Apartment" was never added to this fixture, which gives the "not open
    // yet" notice.
    for (Case c : {Case{28, "You have finished the story."}, Case{0, "not a story state"},
                   Case{31, "not a story state"}, Case{3, "not open yet"}}) {
        SCOPED_TRACE(c.state);
        store->setInt("sn", c.state);
        load("0Menu", menuScene());
        frames(2);
        menu().ContineGameVoidd();
        frames(3);
        EXPECT_EQ(scene().name(), "0Menu");
        EXPECT_FALSE(active("Loading"));
        EXPECT_TRUE(active("Notice"));
        EXPECT_NE(component<Text>("Notice").text.find(c.notice), std::string::npos) << component<Text>("Notice").text;
    }
}

// A story state of the wrong kind, or none beside other progress, is told and left as it is.
TEST_F(MainMenu, AnUnreadableStoryStateIsToldAndNotOverwritten) {
    struct Case {
        const char* name;
        bool floatState;
    };
    for (Case c : {Case{"stored as a float", true}, Case{"missing beside other progress", false}}) {
        SCOPED_TRACE(c.name);
        // The store is shared by both passes, so it is emptied first; otherwise the float of the
        // first case would still be there in the second. The money then makes the store hold
        // progress without a usable story state.
        store->deleteAll();
        store->setInt("money", 20000);
        if (c.floatState) store->setFloat("sn", 7.0f);
        load("0Menu", menuScene());
        frames(2);
        menu().ContineGameVoidd();
        frames(3);
        EXPECT_EQ(scene().name(), "0Menu");
        EXPECT_NE(component<Text>("Notice").text.find("not a story state"), std::string::npos)
            << component<Text>("Notice").text;
        // In the second case the key must still be absent: Continue may not create a default state
        // either.
        EXPECT_EQ(store->hasKey("sn"), c.floatState);
        if (c.floatState) {
            EXPECT_EQ(store->getFloat("sn", 0.0f), 7.0f) << "nothing is written over it";
        }
    }
}

// The player learns of a problem with saving once, in plain words, when the menu comes up.
TEST_F(MainMenu, AProblemWithSavingIsToldOnceInTheMenu) {
    store->reportProblem(StoreProblem::CannotSave);
    store->reportProblem(StoreProblem::SavingFailed);  // the same trouble: not told again
    load("0Menu", menuScene());
    frames(2);
    EXPECT_TRUE(active("Notice"));
    EXPECT_NE(component<Text>("Notice").text.find("Your progress cannot be saved"), std::string::npos)
        << component<Text>("Notice").text;
    // A fresh menu on the same store stays quiet, so the report is used up by the first telling
    // and not merely hidden with the old scene.
    load("0Menu", menuScene());
    frames(2);
    EXPECT_FALSE(active("Notice")) << "told once";
}

TEST_F(MainMenu, ValuesThatCouldNotBeReadAreNamed) {
    auto* cached = dynamic_cast<CachedPrefStore*>(store.get());
    ASSERT_NE(cached, nullptr);
    // Four keys give three entries in the message: "zk" and "rank" share "rank and kills", and a
    // key without a plain name is shown quoted as it is.
    cached->setDroppedKeys({"sn", "zk", "rank", "some_future_key"});
    store->reportProblem(StoreProblem::ValuesDropped);
    load("0Menu", menuScene());
    frames(2);
    EXPECT_EQ(component<Text>("Notice").text,
              "Some saved values could not be read and start again from their defaults: story progress, rank and "
              "kills, \"some_future_key\".");
}

TEST_F(MainMenu, QuitAndLinks) {
    load("0Menu", menuScene());
    frames(1);
    menu().YouTubeUrlVoid();
    EXPECT_EQ(app.lastOpenedUrl, "https://example.org/video");
    // The refused address must leave the one opened just before in place, which is why the
    // accepted link is called first.
    menu().InstagramUrlVoid();
    EXPECT_EQ(app.lastOpenedUrl, "https://example.org/video") << "only http and https addresses are opened";
    EXPECT_FALSE(app.quitRequested());
    menu().ExitGAMEVoid();
    EXPECT_TRUE(app.quitRequested());
}

TEST(WebAddresses, OnlyPlainHttpAndHttpsAreOpenable) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme must match in lower case and be followed by a host that does not begin with a
    // hyphen. Spaces and control characters are refused, including U+0085, which takes two bytes
    // in UTF-8, while other characters beyond ASCII, such as the é in the last case, are accepted.
    for (Case c : {Case{"https://example.org/a?b=c", true}, Case{"http://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                   Case{"https://a b", false}, Case{"https://x\ny", false}, Case{"--help", false},
                   Case{"https://-x", false}, Case{"", false}, Case{"HTTPS://example.org", false},
                   Case{"https://a\u0085b", false}, Case{"https://caf\xc3\xa9.example", true}})
        EXPECT_EQ(isOpenableWebAddress(c.url), c.ok) << c.url;
}

}  // namespace
}  // namespace mc::test
