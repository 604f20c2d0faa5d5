#include "game/levels/story_catalogue.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "game/levels/apartment/LevelApertmentControl.h"
#include "game/levels/apartment/LevelBodrum.h"
#include "game/levels/city2/LevelSehir2.h"
#include "game/levels/hospital/LevelHospital1.h"
#include "game/levels/school/LevelSchoolGiris.h"
#include "game/levels/school/LevelSchoolUstkat.h"
#include "game/levels/sewer/LevelSewer.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

TEST(StoryCatalogue, TheChainRunsFromOneToTwentyEightThroughTheCatalogue) {
    std::ifstream in(std::string(MC_SOURCE_ROOT) + "/content/scenes/catalogue.json");
    nlohmann::json scenes = nlohmann::json::parse(in, nullptr, true, true);
    int state = 1;
    int steps = 0;
    while (const StoryTransition* t = transitionFrom(state)) {
        SCOPED_TRACE(state);
        EXPECT_EQ(t->to, state + 1) << "each transition sets the current value plus one";
        EXPECT_TRUE(scenes.contains(t->scene)) << t->scene << " is not a scene of the catalogue";
        EXPECT_TRUE(scenes.contains(t->nextScene)) << t->nextScene << " is not a scene of the catalogue";
        // The next row is played where this one leads.
        if (const StoryTransition* next = transitionFrom(t->to)) {
            EXPECT_STREQ(next->scene, t->nextScene);
        }
        EXPECT_EQ(t->trigger == StoryTrigger::ZoneEntered, t->zoneTag != nullptr);
        state = t->to;
        ASSERT_LE(++steps, 27);
    }
    EXPECT_EQ(state, kFinishedStoryState);
    EXPECT_EQ(steps, 27);
    EXPECT_EQ(transitionFrom(28), nullptr);
}

TEST(StoryCatalogue, WaitsAndCommitsFollowTheTwoExceptions) {
    for (const StoryTransition& t : storyTransitions()) {
        SCOPED_TRACE(t.from);
        EXPECT_FLOAT_EQ(t.firstWaitSeconds, t.from == 1 ? 1.0f : 0.3f);
        EXPECT_FLOAT_EQ(t.secondWaitSeconds, t.from == 10 ? 1.0f : 0.3f);
        EXPECT_EQ(t.storyMirrorOnly, t.from == 1) << "only the house commits the story state alone";
    }
}

TEST(StoryCatalogue, EverySpawnPointIsInTheSceneItsStateContinuesIn) {
    for (const StorySpawnPoint& p : storySpawnPoints()) {
        SCOPED_TRACE(std::to_string(p.state) + " " + p.component);
        EXPECT_STREQ(p.scene, continueSceneFor(p.state));
        EXPECT_EQ(storySpawnPoint(p.state, p.component), &p) << "one point per state and component";
    }
    const StorySpawnPoint* door = storySpawnPoint(6, "PositionSehir1");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->position, (Vec3{128.0f, 0.17f, 45.0f}));
    EXPECT_EQ(door->facingDegrees, -83.0f);
    EXPECT_FALSE(storySpawnPoint(7, "PositionSehir2")->facingDegrees.has_value());
    EXPECT_EQ(storySpawnPoint(1, "LevelEv"), nullptr) << "the house keeps the scene's own start";
    EXPECT_EQ(storySpawnPoint(6, "PositionSehir2"), nullptr);
}

// Each row played on its real scene: the row's handler, reached as the
// row says, sets the row's state and loads the row's next scene (a stand-in here). A row whose
// handler tests a condition first (a key held, a keypad solved) makes it hold in `prepare`.
template <class T>
T* first(Scene& scene) {
    T* found = nullptr;
    scene.forEachObject([&](GameObject& o) {
        if (!found) found = o.getComponent<T>();
    });
    return found;
}

struct StoryRows : GameFixture {
    const std::map<int, std::function<void(Scene&)>> prepare = {
        {3, [](Scene& s) { first<LevelApertmentControl>(s)->State4Bool = true; }},    // the lever fitted
        {4, [](Scene& s) { first<LevelBodrum>(s)->LevelEndBool = true; }},            // keycard A3 taken
        {7, [](Scene& s) { first<LevelSehir2>(s)->Crowbarint = 1; }},                 // the crowbar held
        {8, [](Scene& s) { first<LevelSewer>(s)->labPassword = 1; }},                 // the keypad solved
        {14, [](Scene& s) { first<LevelHospital1>(s)->KeyBool = true; }},             // the upper floor's key held
        {22, [](Scene& s) { first<LevelSchoolGiris>(s)->UstKatKeyBool = true; }},     // the upper floor key held
        {23, [](Scene& s) { first<LevelSchoolUstkat>(s)->basementkeybool = true; }},  // the basement key held
    };
    // Rows whose handler plays something before the row's waits begin: the laboratory's meeting
    // (0.1 s, two lines of 5 s and 4 s, each followed by 1 s of empty label), the hospital's
    // reunion cutscene and the school basement's (27.5 s).
    const std::map<int, float> playsFirstSeconds = {{10, 11.1f}, {15, 118.0f}, {25, 27.5f}};

    Component* levelScript(const StoryTransition& row) {
        Component* found = nullptr;
        scene().forEachObject([&](GameObject& o) {
            if (!found) found = o.componentByType(row.component);
        });
        return found;
    }
};

TEST_F(StoryRows, EachBuiltRowLeavesItsStateForItsNextScene) {
    useGameContent();
    const std::map<std::string, std::string> catalogue = runtime->scenes().catalogue();
    int played = 0;
    for (const StoryTransition& row : storyTransitions()) {
        SCOPED_TRACE(row.binding());
        ASSERT_TRUE(std::filesystem::exists(catalogue.at(row.scene))) << row.scene << " has no file";
        store->setInt("sn", row.from);
        store->commitFrame();
        runtime->scenes().addToCatalogue(row.scene, catalogue.at(row.scene));
        if (std::string(row.nextScene) != row.scene) addEmptyScene(row.nextScene);
        ASSERT_TRUE(runtime->scenes().loadNow(row.scene)) << runtime->scenes().lastError();
        frames(30);  // past the start-up sequences that switch the mirrors off
        if (auto p = prepare.find(row.from); p != prepare.end()) p->second(scene());

        Component* script = levelScript(row);
        ASSERT_NE(script, nullptr) << row.scene << " has no " << row.component;
        const HandlerInfo* handler = Registry::instance().of(*script).handler(row.handler);
        ASSERT_NE(handler, nullptr);
        handler->call(*script, "");
        float lead = playsFirstSeconds.contains(row.from) ? playsFirstSeconds.at(row.from) : 0.0f;
        int waitFrames = static_cast<int>((lead + row.firstWaitSeconds + row.secondWaitSeconds) * 60.0f) + 30;
        frames(waitFrames);

        EXPECT_EQ(store->getInt("sn", 0), row.to);
        EXPECT_EQ(scene().name(), row.nextScene);
        ++played;
    }
    EXPECT_EQ(played, static_cast<int>(storyTransitions().size())) << "every row is played on its scene";
}

}  // namespace
}  // namespace mc::test
