/*
 * Throws grenades in a scene with real physics and follows them from the button to the blast. A
 * started throw counts down in GrenadeLaunch, then a live copy of the inactive template appears at
 * the throw point; each copy runs its own delay, shows its blast zone and effect, pushes nearby
 * bodies and is removed. Frames last 1/60 s, so the tests wait in frame counts and check shortly
 * before and after each expected moment.
 */
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/input/frame_input.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_system.h"
#include "game/weapons/Grenade.h"
#include "game/weapons/GrenadeLaunch.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// A floor, the thrower with its throw point 1.5 m up facing +z, the weapons' animator, an inactive
// grenade template (the component's initial values) with its blast zone, and the explosion effect.
const char* kTemplates = R"(
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
  {"name": "Guns", "components": [{"type": "Animator", "bools": ["unquip"]}]},
  {"name": "Effect", "active": false, "components": [{"type": "Destroy", "DestroyTime": 0.4}]},
  {"name": "Grenade", "active": false, "components": [
     {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "mass": 0.4}, {"type": "AudioSource"},
     {"type": "Grenade", "expolitionEffeckt": "Effect", "ExpEfeckPoint": ".", "sesKaynak": ".", "GrenadeCollider": "Grenade/Blast"}],
   "children": [{"name": "Blast", "tag": "resurrect", "active": false,
                 "components": [{"type": "SphereCollider", "radius": 20, "isTrigger": true}]}]})";

class Grenades : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->addSystem(physicsSystem);
        // The input state is shared by the whole program, so it is cleared before and after each
        // test; a key left down by one would reach the next.
        frameInput() = InputState{};
    }
    void TearDown() override {
        frameInput() = InputState{};
        // The base releases the runtime, which must happen while physicsSystem, a member of this
        // class registered with it, still exists.
        GameFixture::TearDown();
    }
    void loadWith(const std::string& objects) {
        load("Throw", std::string(R"({"objects": [)") + kTemplates + "," + objects + "]}");
        frames(1);
    }
    // The live grenades, in the order they were thrown.
    std::vector<GameObject*> grenades() {
        std::vector<GameObject*> live;
        scene().forEachObject([&](GameObject& o) {
            // The template has a Grenade component as well; being inactive is what keeps it out of
            // the list.
            if (o.getComponent<Grenade>() && o.activeInHierarchy()) live.push_back(&o);
        });
        return live;
    }
    int count(const char* name) {
        int n = 0;
        // Only active objects count, so the hidden Effect template gives 0 until an explosion
        // shows a copy.
        scene().forEachObject([&](GameObject& o) { n += o.name == name && o.activeInHierarchy(); });
        return n;
    }
    bool unquip() { return component<Animator>("Guns").GetBool("unquip"); }
    GrenadeLaunch& launcher() { return component<GrenadeLaunch>("Thrower"); }

    PhysicsSystem physicsSystem;
};

// A throw takes 0.5 s, or 30 frames, and two grenades are in stock.
const char* kThrower = R"(
  {"name": "Point", "position": [0, 1.5, 0]},
  {"name": "Thrower", "components": [{"type": "GrenadeLaunch", "GrenadePoint": "Point", "Grenade": "Grenade",
     "GmaxZaman": 0.5, "SmaxZaman": 0.5, "GunsAnim": "Guns", "GrenadeCount": 2}]})";

TEST_F(Grenades, AThrowPutsTheWeaponsAwayThenSendsAGrenadeForward) {
    loadWith(kThrower);
    EXPECT_FLOAT_EQ(launcher().Gzaman, 0.5f) << "the throw time is set when the scene starts";
    launcher().GrenadeStart = true;
    frames(27);  // 0.45 s
    EXPECT_TRUE(unquip());
    EXPECT_TRUE(grenades().empty());
    // That makes 31 frames, just over the 0.5 s, so the grenade is out and the countdown is back
    // at its full value for the next throw.
    frames(4);
    EXPECT_FALSE(launcher().GrenadeStart);
    EXPECT_FALSE(unquip());
    EXPECT_FLOAT_EQ(launcher().Gzaman, 0.5f);
    ASSERT_EQ(grenades().size(), 1u);
    frames(30);
    Vec3 at = grenades()[0]->transform.position();
    EXPECT_GT(at.z, 3.0f) << "pushed along the throw point's forward direction";
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    EXPECT_TRUE(scene().find("Grenade") && !scene().find("Grenade")->activeSelf()) << "the template stays put";
}

// Each grenade keeps its own clock: the second, thrown a second later, explodes a second later.
TEST_F(Grenades, ASecondThrowMakesAnIndependentGrenade) {
    loadWith(kThrower);
    launcher().GrenadeButtonVoid();
    frames(60);
    ASSERT_EQ(grenades().size(), 1u);
    launcher().GrenadeButtonVoid();
    // The second throw also needs its 30 frames, so its grenade appears about 60 frames after the
    // first one.
    frames(31);
    ASSERT_EQ(grenades().size(), 2u);
    GameObject* first = grenades()[0];
    GameObject* second = grenades()[1];
    EXPECT_NE(first, second);
    frames(122);  // the first has flown just over 3 s, the second about 2 s
    EXPECT_TRUE(first->findChild("Blast")->activeSelf());
    EXPECT_FALSE(second->findChild("Blast")->activeSelf());
    // The second grenade is now about 183 frames old, past its 180. The first is no longer looked
    // at, because its blast zone has already been removed.
    frames(60);
    EXPECT_TRUE(second->findChild("Blast")->activeSelf());
}

// The button and G start a throw only when none is under way and a grenade is left.
TEST_F(Grenades, ThrowsAreCountedAndNeverOverlap) {
    loadWith(kThrower);
    struct Step {
        bool byKey;
        int32_t countAfter;
        bool throwing;
    };
    // The first press takes the count from 2 to 1. The key and the second press come while that
    // throw is still under way, so neither may start another or use up a grenade.
    const Step steps[] = {{false, 1, true}, {true, 1, true}, {false, 1, true}};
    for (const Step& s : steps) {
        if (s.byKey) {
            frameInput().update({InputEvent::keyDown(Key::G)});
            frames(1);
            frameInput().update({InputEvent::keyUp(Key::G)});
        } else {
            launcher().GrenadeButtonVoid();
        }
        EXPECT_EQ(launcher().GrenadeCount, s.countAfter);
        EXPECT_EQ(launcher().GrenadeStart, s.throwing);
    }
    // More than the 30 frames of a throw, so the launcher is free again before G is pressed.
    frames(40);
    ASSERT_FALSE(launcher().GrenadeStart);
    frameInput().update({InputEvent::keyDown(Key::G)});
    frames(1);
    frameInput().update({InputEvent::keyUp(Key::G)});
    EXPECT_EQ(launcher().GrenadeCount, 0);
    EXPECT_TRUE(launcher().GrenadeStart);
    frames(40);
    launcher().GrenadeButtonVoid();
    EXPECT_FALSE(launcher().GrenadeStart) << "none left";
    // Both are still there: the older one has been out for less than a second of its three.
    EXPECT_EQ(grenades().size(), 2u);
}

// A grenade lying at the origin from the scene's start, with the initial values: 3 s, 20 m.
const char* kLying = R"(
  {"name": "Lying", "position": [0, 0.1, 0], "components": [
     {"type": "SphereCollider", "radius": 0.1}, {"type": "Rigidbody", "mass": 0.4}, {"type": "AudioSource"},
     {"type": "Grenade", "expolitionEffeckt": "Effect", "ExpEfeckPoint": ".", "sesKaynak": ".", "GrenadeCollider": "Lying/Blast"}],
   "children": [{"name": "Blast", "tag": "resurrect", "active": false,
                 "components": [{"type": "SphereCollider", "radius": 20, "isTrigger": true}]}]},
  {"name": "Near", "position": [10, 0.5, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
  {"name": "Far", "position": [0, 0.5, 25], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
  {"name": "Pillar", "position": [-6, 1, 0], "components": [{"type": "BoxCollider", "size": [1, 2, 1]}]})";

TEST_F(Grenades, ExplodesAfterItsDelayPushingBodiesWithinItsRadius) {
    loadWith(kLying);
    // Lets the bodies come to rest on the floor, so that later movement can be put down to the
    // blast.
    frames(30);
    Vec3 near0 = scene().find("Near")->transform.position();
    Vec3 far0 = scene().find("Far")->transform.position();
    // One frame ran in loadWith and 30 above, hence the 31. The extra 3 stop the clock at frame
    // 177, or 2.95 s.
    frames(60 * 3 - 31 - 3);  // just before 3 s
    GameObject* blast = scene().find("Lying/Blast");
    ASSERT_TRUE(blast);
    EXPECT_FALSE(blast->activeSelf());
    EXPECT_EQ(count("Effect"), 0);
    // Frame 182, just past the 180 of the delay.
    frames(5);
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(count("Effect"), 1);
    frames(20);
    Vec3 near1 = scene().find("Near")->transform.position();
    EXPECT_GT(near1.x - near0.x, 0.5f) << "pushed away from the blast";
    EXPECT_GT(near1.y, near0.y + 0.05f) << "and lifted";
    // The blast reaches 20 m and this body lies 25 m away, while the near one is at 10 m.
    EXPECT_NEAR((scene().find("Far")->transform.position() - far0).length(), 0.0f, 0.01f);
    EXPECT_NEAR(scene().find("Pillar")->transform.position().x, -6.0f, 1e-5f) << "scenery has no body to push";

    frames(15);  // 0.58 s after the explosion
    EXPECT_FALSE(scene().find("Lying/Blast")) << "the blast zone lasts half a second";
    EXPECT_EQ(count("Effect"), 0) << "the effect's own Destroy removed it";
    ASSERT_TRUE(scene().find("Lying"));
    // The grenade object outlasts its blast zone: it is still there 35 frames after the explosion
    // and gone by 80.
    frames(45);  // 1.33 s
    EXPECT_FALSE(scene().find("Lying"));
}

}  // namespace
}  // namespace mc::test
