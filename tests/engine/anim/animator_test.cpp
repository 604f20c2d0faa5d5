/*
 * Plays PoseTrack components against the parameters of an Animator in a headless Runtime and
 * compares the transforms that result. A test usually loads a scene from text, runs one frame so
 * that its components start, changes a parameter, then counts frames of 1/60 s until a pose is
 * due. A track turns its parameter into a weight from 0 to 1 and moves the object that share of
 * the way from its rest pose: at weight 0.25 the hinge's yaw is 30 + 90 * 0.25 = 52.5 degrees.
 * Tests of bad content and bad names read the captured log as well.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_components.h"
#include "engine/anim/pose_track.h"
#include "engine/content/scene_file.h"
#include "engine/core/app_services.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/store/pref_store.h"
#include "tests/support/scene_text.h"

namespace mc {
namespace {

// A door whose hinge rests turned 30 degrees and away from the origin, so that a track which
// ignored the rest pose, or treated its pose as absolute, shows.
std::string doorScene(const std::string& hingeComponents) {
    // hingeComponents goes into the Hinge's component list unchanged, so several tracks need
    // commas between them. Some tests search for the closing brackets to insert more objects, so
    // changing the spacing at the end of this text breaks them.
    return R"js({ "objects": [
      { "name": "Door", "components": [
          { "type": "Animator", "bools": ["Open"], "floats": ["Bob"], "triggers": ["Kick"] } ],
        "children": [ { "name": "Hinge", "position": [1, 0, 2], "rotation": [0, 30, 0],
                        "components": [ )js" +
           hingeComponents + R"js( ] } ] } ] })js";
}

// settings must hold at least one field, since the text before it ends in a comma. At full weight
// the track lifts the hinge by 0.5 and turns it by 90 degrees.
std::string track(const std::string& settings) {
    return R"js({ "type": "PoseTrack", "animator": "Door", "position": [0, 0.5, 0], "rotation": [0, 90, 0], )js" +
           settings + " }";
}

const Vec3 kRestPosition{1.0f, 0.0f, 2.0f};
const Quat kRestRotation = Quat::fromEulerDegrees({0.0f, 30.0f, 0.0f});
const Vec3 kOnPosition = kRestPosition + Vec3{0.0f, 0.5f, 0.0f};
// The track's turn is applied on top of the rest rotation. Both are about the y axis, so the yaws
// add up: 30 + 90 = 120 degrees when fully on.
const Quat kOnRotation = kRestRotation * Quat::fromEulerDegrees({0.0f, 90.0f, 0.0f});

struct Anim : ::testing::Test {
    void SetUp() override {
        registerAnimComponents();
        rt.scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{});
        });
    }
    // timeScale is static and would carry over into later tests, even from a test that stopped
    // early.
    void TearDown() override { Time::timeScale = 1.0f; }

    // Test scenes share the catalogue name Test, and a second load replaces the current scene.
    // References from object(), door() or hinge() must be fetched again after it.
    Scene& loadFile(const std::string& file) {
        rt.scenes().addToCatalogue("Test", file);
        EXPECT_TRUE(rt.scenes().loadNow("Test")) << rt.scenes().lastError();
        return *rt.scenes().current();
    }
    Scene& load(const std::string& text) { return loadFile(sceneText.write(text, "scene.json")); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(1.0f / 60.0f);
    }
    GameObject& object(const std::string& path) {
        GameObject* o = rt.scenes().current()->find(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    Animator& door() { return *object("Door").getComponent<Animator>(); }
    Transform& hinge() { return object("Door/Hinge").transform; }
    // The hinge turns about y alone, so the yaw tells how far the door is open: 30 is closed, 120
    // is fully open.
    float hingeYaw() { return hinge().localEulerDegrees().y; }

    // store and app come before rt, which is built from them, so they exist first and are
    // destroyed after it.
    std::unique_ptr<PrefStore> store = makeMemoryPrefStore();
    HeadlessAppServices app;
    Runtime rt{*store, app, true};
    test::SceneText sceneText{"anim_test"};
};

// Compared exactly, not within a tolerance: a finished track must land on the pose itself, with no
// rounding left over from its steps. expectOn does the same for the other end.
void expectRest(const Transform& t) {
    EXPECT_EQ(t.localPosition, kRestPosition);
    EXPECT_EQ(t.localRotation, kRestRotation);
}
void expectOn(const Transform& t) {
    EXPECT_EQ(t.localPosition, kOnPosition);
    EXPECT_EQ(t.localRotation, kOnRotation);
}

struct TimingCase {
    const char* easing;
    float seconds;
    // Weight after a quarter of the time. Linear gives 0.25; smooth is 3t^2 - 2t^3, which at t =
    // 0.25 is 0.1875 - 0.03125 = 0.15625.
    float weightAtQuarter;
};

class DoorTiming : public Anim, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(DoorTiming, OpensOverItsTimeEndsExactlyOnThePoseAndClosesBack) {
    const TimingCase& c = GetParam();
    load(doorScene(track(R"("parameter": "Open", "kind": "bool", "easing": ")" + std::string(c.easing) +
                         R"(", "seconds": )" + std::to_string(c.seconds))));
    // Rounded because 0.4f * 60 need not be exactly 24, and cutting it off could lose a frame. The
    // durations used give totals of 24, 60 and 120, which divide by 4, so total / 4 is a true
    // quarter.
    const int total = static_cast<int>(std::lround(c.seconds * 60.0f));
    frames(1);
    expectRest(hinge());

    door().SetBool("Open", true);
    frames(total / 4);
    EXPECT_NEAR(hingeYaw(), 30.0f + 90.0f * c.weightAtQuarter, 0.05f);
    EXPECT_NEAR(hinge().localPosition.y, 0.5f * c.weightAtQuarter, 1e-3f);
    // Stops one frame short of the end: for 1 s that is 15 + 44 = 59 of 60 frames. The shortest
    // case stands at 23/24, about 0.96, which the lower bound of 0.9 has to let through.
    frames(total - total / 4 - 1);
    const PoseTrack& hingeTrack = *object("Door/Hinge").getComponent<PoseTrack>();
    EXPECT_LT(hingeTrack.weight(), 1.0f) << "not there one frame early";
    EXPECT_GT(hingeTrack.weight(), 0.9f);
    frames(1);
    expectOn(hinge());
    // Half a second more shows that a finished track stays put and does not overshoot.
    frames(30);
    expectOn(hinge());

    door().SetBool("Open", false);
    frames(total / 4);
    // Both easings are symmetric, so closing for a quarter of the time leaves one minus the weight
    // that opening had reached.
    EXPECT_NEAR(hingeYaw(), 30.0f + 90.0f * (1.0f - c.weightAtQuarter), 0.05f);
    frames(total - total / 4);
    expectRest(hinge());
}

INSTANTIATE_TEST_SUITE_P(Easings, DoorTiming,
                         ::testing::Values(TimingCase{"linear", 1.0f, 0.25f}, TimingCase{"smooth", 1.0f, 0.15625f},
                                           TimingCase{"linear", 0.4f, 0.25f}, TimingCase{"smooth", 2.0f, 0.15625f}),
                         [](const auto& info) {
                             // gtest wants unique names made of letters, digits and underscores,
                             // so the seconds are written as whole milliseconds: 0.4 s linear
                             // becomes linear_400ms.
                             return std::string(info.param.easing) + "_" +
                                    std::to_string(static_cast<int>(info.param.seconds * 1000.0f)) + "ms";
                         });

TEST_F(Anim, SwitchingMidWayTurnsBackFromTheCurrentPoseWithoutAJump) {
    load(doorScene(track(R"("parameter": "Open", "kind": "bool", "easing": "smooth", "seconds": 1)")));
    frames(1);
    // Smooth easing moves at most 1.5 times the linear rate: 90 * 1.5 / 60 degrees a frame.
    const float maxStep = 2.25f + 1e-3f;
    // Starts with the yaw at rest, so yaw[i] is the yaw after i frames. yaw[30] is then the last
    // step forward, yaw[31] the first one back and yaw[41] the first one forward again.
    std::vector<float> yaw{hingeYaw()};
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            yaw.push_back(hingeYaw());
        }
    };
    door().SetBool("Open", true);
    run(30);
    // In frames of progress out of 60: 30 forward, back to 20, then forward to 30 again.
    door().SetBool("Open", false);
    run(10);
    door().SetBool("Open", true);
    run(10);
    door().SetBool("Open", false);
    for (size_t i = 1; i < yaw.size(); ++i) EXPECT_LE(std::fabs(yaw[i] - yaw[i - 1]), maxStep) << "frame " << i;
    EXPECT_NEAR(yaw[30], 75.0f, 0.05f) << "half way in time is half way with smooth easing";
    EXPECT_LT(yaw[31], yaw[30]) << "turns back at once";
    EXPECT_LT(yaw[40], yaw[30]);
    EXPECT_GT(yaw[41], yaw[40]) << "and forward again";
    // Progress is 0.5 after the back and forth, so closing takes half the time of a full close.
    frames(29);
    EXPECT_GT(hingeYaw(), 30.0f + 1e-3f);
    frames(1);
    expectRest(hinge());
}

TEST_F(Anim, TriggerPlaysHoldsReturnsAndRestartsFromWhereItIs) {
    // Two tracks on one trigger (a slide and a muzzle, say) both play.
    std::string text = doorScene(track(R"("parameter": "Kick", "kind": "trigger", "easing": "linear",
                                           "seconds": 0.25, "holdSeconds": 0.5)"));
    // The inserted text closes the Hinge and opens a Latch beside it, leaving the old closing
    // brackets to end the Latch's component list.
    text.insert(text.find("] } ] } ] }"), R"js( ] },
        { "name": "Latch", "components": [ { "type": "PoseTrack", "animator": "Door", "parameter": "Kick",
          "kind": "trigger", "position": [0, 0, 1], "seconds": 0.5 } )js");
    load(text);
    PoseTrack& latch = *object("Door/Latch").getComponent<PoseTrack>();
    PoseTrack& kick = *object("Door/Hinge").getComponent<PoseTrack>();
    frames(1);

    door().SetTrigger("Kick");
    // The play lasts 60 frames: 15 out, 30 held, 15 back. Frame 15 is the on pose, frame 40 is
    // within the hold, frame 50 is at weight 10/15, a yaw of 90, and frame 60 is at rest.
    frames(15);
    expectOn(hinge());
    // The Latch moves too, so one track reacting to the trigger does not use it up for the other.
    EXPECT_GT(latch.weight(), 0.0f);
    frames(25);
    expectOn(hinge());  // held
    frames(10);
    EXPECT_LT(hingeYaw(), 119.0f) << "returning";
    frames(10);
    expectRest(hinge());
    EXPECT_FALSE(kick.playing());
    frames(60);
    expectRest(hinge());
    EXPECT_FALSE(latch.playing());
    EXPECT_EQ(object("Door/Latch").transform.localPosition, Vec3{}) << "the second track came back too";

    door().SetTrigger("Kick");
    // No frame runs between set and reset, so the tracks have not yet seen the trigger.
    door().ResetTrigger("Kick");
    frames(30);
    expectRest(hinge());
    EXPECT_FALSE(kick.playing()) << "a reset trigger does not fire";

    door().SetTrigger("Kick");
    frames(50);  // 5 frames into the return
    float before = hingeYaw();
    ASSERT_LT(before, 119.0f);
    door().SetTrigger("Kick");
    frames(1);
    EXPECT_GT(hingeYaw(), before);
    // One frame of this track is 90 / 15 = 6 degrees; a restart at the on pose would jump by about
    // 30.
    EXPECT_LT(hingeYaw() - before, 6.1f) << "no jump to the on pose";
    // The return had come down to 10/15, so five frames in all, not fifteen, lead back to the on
    // pose.
    frames(4);
    expectOn(hinge());
    frames(25);
    expectOn(hinge());  // the hold starts again
}

struct ScaleCase {
    float timeScale;
    // Weight gained in 30 frames at this scale, on top of the 0.25 already reached. A scale of 0.3
    // adds 0.5 * 0.3 = 0.15; a scale of 2 would add 1, but only 0.75 is left before the weight is
    // full.
    float weightAfterHalfSecond;
};

class DoorTimeScale : public Anim, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DoorTimeScale, TracksFollowScaledTime) {
    load(doorScene(track(R"("parameter": "Open", "kind": "bool", "easing": "linear", "seconds": 1)")));
    frames(1);
    door().SetBool("Open", true);
    frames(15);
    // A copy, not a reference, so it keeps the pose from before the scale changes.
    Transform before = hinge();
    Time::timeScale = GetParam().timeScale;
    frames(30);
    Time::timeScale = 1.0f;
    EXPECT_NEAR(hingeYaw(), 30.0f + 90.0f * (0.25f + GetParam().weightAfterHalfSecond), 0.05f);
    if (GetParam().timeScale == 0.0f) {
        EXPECT_EQ(hinge().localRotation, before.localRotation) << "paused: not a hair of movement";
        EXPECT_EQ(hinge().localPosition, before.localPosition);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DoorTimeScale,
                         ::testing::Values(ScaleCase{0.0f, 0.0f}, ScaleCase{0.3f, 0.15f}, ScaleCase{1.0f, 0.5f},
                                           ScaleCase{2.0f, 0.75f}),
                         [](const auto& info) {
                             return "scale" + std::to_string(static_cast<int>(info.param.timeScale * 10.0f)) + "tenths";
                         });

TEST_F(Anim, PausedTriggerWaitsForTimeToPlay) {
    load(doorScene(track(R"("parameter": "Kick", "kind": "trigger", "easing": "linear", "seconds": 0.25)")));
    frames(1);
    Time::timeScale = 0.0f;
    // Set while no scaled time passes, the trigger must neither move the hinge nor get lost: once
    // time runs, 15 frames make up the full 0.25 s.
    door().SetTrigger("Kick");
    frames(60);
    expectRest(hinge());
    Time::timeScale = 1.0f;
    frames(15);
    expectOn(hinge());
}

TEST_F(Anim, FloatTrackBlendsByTheClampedValue) {
    struct Case {
        float seconds;
        float value;
        int framesRun;
        float weight;
    };
    // With 0 seconds the weight follows the value within one frame, clamped to 0 and 1, so 2 gives
    // 1 and -1 gives 0. With 1 second it moves by 1/60 a frame: 15 frames towards 1 reach 0.25,
    // while a value of 0.1 is reached after 6 frames and then kept.
    const Case cases[] = {{0.0f, 0.5f, 1, 0.5f},  {0.0f, 0.25f, 1, 0.25f}, {0.0f, 2.0f, 1, 1.0f},
                          {0.0f, -1.0f, 1, 0.0f}, {1.0f, 1.0f, 15, 0.25f}, {1.0f, 0.1f, 30, 0.1f}};
    for (const Case& c : cases) {
        load(doorScene(track(R"("parameter": "Bob", "kind": "float", "easing": "linear", "seconds": )" +
                             std::to_string(c.seconds))));
        frames(1);
        door().SetFloat("Bob", c.value);
        frames(c.framesRun);
        EXPECT_NEAR(hinge().localPosition.y, 0.5f * c.weight, 1e-4f) << c.value << " over " << c.seconds << " s";
        EXPECT_NEAR(hingeYaw(), 30.0f + 90.0f * c.weight, 0.02f) << c.value << " over " << c.seconds << " s";
    }
}

TEST_F(Anim, UnknownParameterIsWarnedOncePerAnimatorAndNameAndChangesNothing) {
    std::string text = doorScene(track(R"("parameter": "Open", "kind": "bool", "seconds": 0)"));
    // The last bracket pair closes the list of objects, so Other becomes a second root object
    // beside Door.
    text.insert(text.rfind("] }"), R"js(, { "name": "Other", "components": [ { "type": "Animator" } ] } )js");
    load(text);
    frames(1);
    Animator& other = *object("Other").getComponent<Animator>();
    // Opened after the start frame, so the captured lines come from the calls below.
    log::Capture capture;

    door().SetBool("Nope", true);
    door().SetBool("Nope", true);
    EXPECT_FALSE(door().GetBool("Nope"));
    EXPECT_EQ(door().GetFloat("Nope"), 0.0f);
    door().SetTrigger("Nope");
    door().ResetTrigger("Nope");
    door().SetFloat("Open", 1.0f);  // declared, but as a bool
    door().SetTrigger("Open");
    EXPECT_FALSE(door().GetBool("Open"));
    other.SetBool("Nope", true);
    door().SetBool("Open", false);  // known: no line
    door().SetFloat("Bob", 0.3f);
    EXPECT_FLOAT_EQ(door().GetFloat("Bob"), 0.3f);
    frames(5);
    expectRest(hinge());

    auto count = [&](const std::string& a, const std::string& b) {
        return std::count_if(capture.lines().begin(), capture.lines().end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    };
    EXPECT_EQ(count("'Door'", "'Nope'"), 1);
    EXPECT_EQ(count("'Door'", "'Open'"), 1);
    EXPECT_EQ(count("'Other'", "'Nope'"), 1);
    // The total shows that repeats, reads and calls on known parameters add no line. Using Open as
    // a float and then as a trigger shares one warning, since the kind is not part of what is
    // remembered.
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_TRUE(door().hasParameter("Open"));
    EXPECT_TRUE(door().hasParameter("Kick"));
    EXPECT_FALSE(door().hasParameter("Nope"));
    EXPECT_FALSE(other.hasParameter("Open"));
}

TEST_F(Anim, BadTrackContentIsReportedAtStartWithObjectAndName) {
    struct Case {
        std::string hingeComponents;
        const char* named;
        bool stillMoves;  // the report names a fallback and the hinge still opens
    };
    // A row that leaves out the kind still follows Open, so a track without one acts as a bool
    // track. A wrong parameter, kind or animator leaves the hinge at rest, while an unknown easing
    // or a second track on the object still lets it open.
    const Case cases[] = {
        {track(R"("parameter": "Opne", "kind": "bool")"), "'Opne'", false},
        {track(R"("parameter": "Open", "kind": "float")"), "'Open'", false},
        {track(R"("parameter": "Kick", "kind": "bool")"), "'Kick'", false},
        {track(R"("parameter": "Open", "kind": "spin")"), "'spin'", false},
        {R"({ "type": "PoseTrack", "parameter": "Open", "rotation": [0, 90, 0] })", "no animator", false},
        {track(R"("parameter": "Open", "seconds": 0)") + ", " + track(R"("parameter": "Bob", "kind": "float")"),
         "second PoseTrack", true},
        {track(R"("parameter": "Open", "easing": "bouncy")"), "'bouncy'", true},
    };
    for (const Case& c : cases) {
        // Made anew for each row and before the load, so a line logged while loading would be
        // caught as well.
        log::Capture capture;
        load(doorScene(c.hingeComponents));
        EXPECT_TRUE(capture.lines().empty()) << "reported at start, not at load";
        frames(1);
        auto reported = std::any_of(capture.lines().begin(), capture.lines().end(), [&](const std::string& l) {
            return l.find("scene.json") != std::string::npos && l.find("'Door/Hinge'") != std::string::npos &&
                   l.find(c.named) != std::string::npos;
        });
        EXPECT_TRUE(reported) << c.named;
        // One setup serves the whole table: whichever declared parameter a row names, it gets set
        // here.
        door().SetBool("Open", true);
        door().SetFloat("Bob", 1.0f);
        door().SetTrigger("Kick");
        frames(70);
        if (c.stillMoves)
            EXPECT_EQ(hinge().localPosition, kOnPosition) << c.named;
        else
            EXPECT_EQ(hinge().localPosition, kRestPosition) << c.named;
        EXPECT_EQ(capture.lines().size(), 1u) << c.named << ": one line, at start";
    }
}

TEST_F(Anim, ANameDeclaredTwiceIsReportedAndTheFirstDeclarationWins) {
    load(R"js({ "objects": [ { "name": "Door", "components": [
        { "type": "Animator", "bools": ["Open", ""], "triggers": ["Open"] } ] } ] })js");
    log::Capture capture;
    frames(1);
    EXPECT_TRUE(capture.contains("'Door': parameter 'Open' is declared twice")) << capture.lines().size();
    EXPECT_TRUE(capture.contains("'Door': parameter '' is unnamed"));
    door().SetBool("Open", true);
    EXPECT_TRUE(door().GetBool("Open"));
    // Cleared so that the line checked next can only come from SetTrigger. It is refused because
    // the first declaration made Open a bool.
    capture.clear();
    door().SetTrigger("Open");
    EXPECT_TRUE(capture.contains("'Open' is a bool parameter, not a trigger"));
}

TEST_F(Anim, AnInstantiatedDoorHasItsOwnParametersAndTracks) {
    Scene& scene = load(doorScene(track(R"("parameter": "Open", "kind": "bool", "seconds": 0.5)")));
    frames(1);
    // Both doors have a track that asks for an animator named Door. The copy's track has to follow
    // the animator of its own copy, not the first one found by that name.
    GameObject& copy = scene.instantiate(object("Door"));
    // Moving the copy's root does not affect the checks, which compare the hinge's local pose.
    copy.transform.localPosition = {10.0f, 0.0f, 0.0f};
    // Gives the copy's components the frame they need to start.
    frames(1);
    Animator& copyAnimator = *copy.getComponent<Animator>();
    Transform& copyHinge = copy.findChild("Hinge")->transform;
    EXPECT_TRUE(copyAnimator.hasParameter("Open"));

    copyAnimator.SetBool("Open", true);
    frames(30);
    expectOn(copyHinge);
    expectRest(hinge());
    EXPECT_FALSE(door().GetBool("Open"));

    door().SetBool("Open", true);
    copyAnimator.SetBool("Open", false);
    frames(30);
    expectOn(hinge());
    expectRest(copyHinge);
}

TEST_F(Anim, SampleSceneDoorKnockerAndLamp) {
    loadFile(std::string(MC_SOURCE_ROOT) + "/content/samples/animator_door.json");
    log::Capture capture;
    frames(1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    Animator& animator = *object("Door").getComponent<Animator>();
    Transform& doorHinge = object("Door/Hinge").transform;
    Transform& knocker = object("Door/Hinge/Knocker").transform;
    Transform& shade = object("Lamp/Shade").transform;
    // Read before the trigger is set, as the expected knock is a turn on top of this rest
    // rotation.
    Quat knockerRest = knocker.localRotation;

    animator.SetBool("Open", true);
    animator.SetTrigger("Knock");
    animator.SetFloat("Wind", 0.6f);
    // 0.1 s, by which the knocker is fully struck; by 1.2 s it is back at rest and the door has
    // finished opening.
    frames(6);
    EXPECT_EQ(knocker.localRotation, knockerRest * Quat::fromEulerDegrees({-40.0f, 0.0f, 0.0f}));
    frames(66);  // 1.2 s in all
    EXPECT_EQ(doorHinge.localRotation, Quat::fromEulerDegrees({0.0f, -100.0f, 0.0f}));
    EXPECT_EQ(doorHinge.localPosition, (Vec3{-0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(knocker.localRotation, knockerRest);
    // A Wind of 0.6 gives the lamp 0.6 of its full pose: 9 of 15 degrees, and 0.03 of 0.05
    // sideways.
    EXPECT_NEAR(shade.localEulerDegrees().z, 15.0f * 0.6f, 1e-3f);
    EXPECT_NEAR(shade.localPosition.x, 0.05f * 0.6f, 1e-6f);
}

}  // namespace
}  // namespace mc
