/*
 * Runs a headless Runtime in 1/60 s frames and checks how game time drives fixed steps, routines
 * and scene switches. The installed preparer builds scenes in code with one Recorder labelled
 * after the scene, so journal lines such as "One.update" show which scene ran and in what order.
 * The journal and Time are shared by the whole process, so tests clear the first before counting
 * and put timeScale back to 1 after changing it.
 */
#include <gtest/gtest.h>

#include "engine/core/app_services.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/store/pref_store.h"
#include "test_components.h"
#include "tests/support/scene_text.h"

namespace mc::test {
namespace {

// The length of stamps tells how far the routine got: 1 once started, 2 after the one-second wait,
// 3 a frame later, 4 when flag has been seen true.
class Sequencer : public Component {
    MC_COMPONENT(Sequencer)
public:
    std::vector<double> stamps;
    bool flag = false;
    void start() override { startRoutine(Run()); }
    Routine Run() {
        stamps.push_back(Time::time);
        co_await wait(1.0f);
        stamps.push_back(Time::time);
        co_await nextFrame();
        stamps.push_back(Time::time);
        co_await until([this] { return flag; });
        stamps.push_back(Time::time);
    }
};
void Sequencer::describe(Schema<Sequencer>&) {}

// A scene made in code, standing in for a scene file.
class CodeScene : public PreparedScene {
public:
    explicit CodeScene(std::string n) : name(std::move(n)) {}
    std::unique_ptr<Scene> build(std::string&) override {
        auto s = std::make_unique<Scene>(name);
        s->createObject("Root").addComponent<Recorder>().label = name;
        return s;
    }
    std::string name;
};

struct Frame : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Recorder>();
        Registry::instance().add<Sequencer>();
        journal().clear();
        // These files hold a bare "{}" because the preparer below ignores the path it is given.
        // "Missing" is catalogued too, but its file is never written, which gives a different
        // failure from an uncatalogued name.
        for (const char* n : {"One", "Two"}) rt.scenes().addToCatalogue(n, sceneText.write("{}"));
        rt.scenes().addToCatalogue("Missing", (sceneText.folder() / "missing.json").string());
        rt.scenes().setPreparer([](const std::string& name, const std::string&) {
            return PrepareResult{std::make_unique<CodeScene>(name), {}};
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    // Members are constructed in this order and destroyed in reverse, so store and app must stay
    // above rt, which is built from them.
    std::unique_ptr<PrefStore> store = makeMemoryPrefStore();
    HeadlessAppServices app;
    Runtime rt{*store, app, true};
    SceneText sceneText{"frame_test"};
};

TEST_F(Frame, FixedStepsFollowScaledTime) {
    ASSERT_TRUE(rt.scenes().loadNow("One"));
    journal().clear();
    frames(60);
    long fixed = std::count(journal().begin(), journal().end(), "One.fixed");
    EXPECT_EQ(fixed, 50);  // one second of 0.02 s steps
    journal().clear();
    Time::timeScale = 0.0f;
    frames(30);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "One.fixed"), 0);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "One.update"), 30) << "paused frames still update";
    Time::timeScale = 1.0f;
}

TEST_F(Frame, OrderWithinAFrameIsStartUpdateLate) {
    ASSERT_TRUE(rt.scenes().loadNow("One"));
    journal().clear();
    frames(2);
    std::vector<std::string> firstFrames(journal().begin(), journal().end());
    // Clearing after loadNow loses nothing, since awake and enable are expected from the first
    // frame. Game time is then 0.0167 s, short of a fixed step; the second frame brings it to
    // 0.0333 s, which pays for one step ahead of update.
    EXPECT_EQ(firstFrames, (std::vector<std::string>{"One.awake", "One.enable", "One.start", "One.update", "One.late",
                                                     "One.fixed", "One.update", "One.late"}))
        << "no fixed step before 0.02 s of game time; start runs before the first update";
}

TEST_F(Frame, RoutinesWaitInGameTimeAndStopWhenPaused) {
    ASSERT_TRUE(rt.scenes().loadNow("One"));
    auto& seq = rt.scenes().current()->find("Root")->addComponent<Sequencer>();
    frames(1);
    ASSERT_EQ(seq.stamps.size(), 1u);
    double t0 = seq.stamps[0];
    Time::timeScale = 0.0f;
    frames(120);
    EXPECT_EQ(seq.stamps.size(), 1u) << "no game time passes while paused";
    Time::timeScale = 0.5f;
    // At half speed a frame adds 1/120 s, so 119 frames give about 0.992 s and the wait must still
    // hold. The loop below allows a few extra frames for rounding.
    frames(119);
    EXPECT_EQ(seq.stamps.size(), 1u);
    for (int i = 0; i < 4 && seq.stamps.size() < 2; ++i) frames(1);
    ASSERT_EQ(seq.stamps.size(), 2u);
    EXPECT_NEAR(seq.stamps[1] - t0, 1.0, 1.0 / 120.0 + 1e-6);
    frames(1);
    EXPECT_EQ(seq.stamps.size(), 3u) << "next frame";
    frames(5);
    EXPECT_EQ(seq.stamps.size(), 3u);
    seq.flag = true;
    frames(1);
    EXPECT_EQ(seq.stamps.size(), 4u);
    Time::timeScale = 1.0f;
}

TEST_F(Frame, RoutineEndsWithItsOwner) {
    ASSERT_TRUE(rt.scenes().loadNow("One"));
    Scene& s = *rt.scenes().current();
    GameObject& o = s.createObject("Owner");
    auto& seq = o.addComponent<Sequencer>();
    frames(1);
    EXPECT_EQ(s.routineCount(), 1u);
    (void)seq;
    // Only one frame of the one-second wait has passed, so the count can drop to zero only because
    // the owner went away, not because the routine finished.
    s.destroy(o);
    frames(1);
    EXPECT_EQ(s.routineCount(), 0u);
}

TEST_F(Frame, AsyncLoadKeepsTheCurrentSceneRunningUntilReady) {
    ASSERT_TRUE(rt.scenes().loadNow("One"));
    frames(1);
    ASSERT_TRUE(rt.scenes().loadAsync("Two"));
    EXPECT_TRUE(rt.scenes().isLoading());
    frames(1);
    EXPECT_EQ(rt.scenes().current()->name(), "One") << "the old scene runs at least one more frame";
    frames(1);
    EXPECT_EQ(rt.scenes().current()->name(), "Two");
    EXPECT_FALSE(rt.scenes().isLoading());
    EXPECT_FLOAT_EQ(rt.scenes().progress(), 1.0f);
}

TEST_F(Frame, FailedLoadsLeaveTheSceneRunning) {
    ASSERT_TRUE(rt.scenes().loadNow("One"));
    struct Case {
        const char* name;
        const char* message;
    };
    for (Case c : {Case{"Nowhere", "not in the scene catalogue"}, Case{"Missing", "not built yet"}}) {
        EXPECT_FALSE(rt.scenes().loadAsync(c.name)) << c.name;
        EXPECT_NE(rt.scenes().lastError().find(c.message), std::string::npos) << rt.scenes().lastError();
        frames(3);
        EXPECT_EQ(rt.scenes().current()->name(), "One");
    }
    // Here the name and file are good, so loadAsync accepts the request; the null scene and its
    // message surface in later frames, through lastError rather than the return value.
    rt.scenes().setPreparer([](const std::string&, const std::string&) { return PrepareResult{nullptr, "bad file"}; });
    EXPECT_TRUE(rt.scenes().loadAsync("Two"));
    frames(3);
    EXPECT_EQ(rt.scenes().current()->name(), "One");
    EXPECT_NE(rt.scenes().lastError().find("bad file"), std::string::npos);
}

}  // namespace
}  // namespace mc::test
