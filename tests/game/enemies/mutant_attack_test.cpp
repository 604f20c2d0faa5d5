#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/scene_render.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/holds.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieMotion.h"
#include "game/player/PlayerHealth.h"
#include "support/game_fixture.h"

namespace mc::test {
namespace {

// The real mutant prefab and the player's real health on a floor, with physics and navigation
// running: nothing is handed to the handlers, the hurt comes from the mutant's swinging arms
// reaching the player's hit sensor through the physics' trigger contacts.
std::string yard(float mutantZ, float sight) {
    return R"js({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
  {"name": "Systems", "components": [{"type": "DilNumber"}, {"type": "PlayerPrefHealt"}]},
  {"name": "Ads", "components": [{"type": "AdController"}]},
  {"name": "Body", "tag": "Player", "position": [0, 0, 0], "components": [{"type": "CharacterController"}],
   "children": [{"name": "Camera", "position": [0, 1.6, 0]}]},
  {"name": "Hud", "children": [
     {"name": "Health", "components": [{"type": "Text", "text": ""}]},
     {"name": "Flash", "components": [{"type": "Animator", "bools": ["phit"]}]},
     {"name": "DeadCam", "active": false}, {"name": "Blood", "active": false}, {"name": "DeadSound", "active": false},
     {"name": "GameOver", "active": false, "children": [
        {"name": "Revive", "components": [{"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "Sensor", "tag": "Player", "components": [
     {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.55, "height": 1.9, "center": [0, 0.95, 0]},
     {"type": "AudioSource"},
     {"type": "PlayerHealth", "pphs": "Systems", "ads": "Ads", "healthText": "Hud/Health", "hitPanim": "Hud/Flash",
      "sesKaynak": "Sensor", "mainCam": "Body/Camera", "deadCam": "Hud/DeadCam", "DeadBloodImage": "Hud/Blood",
      "deadSound": "Hud/DeadSound", "GameOverPanel": "Hud/GameOver", "resurrectButton": "Hud/GameOver/Revive",
      "resurrectImage": "Hud/GameOver/Revive", "attachTo": "Body"}]},
  {"prefab": "mutant", "name": "Mutant", "position": [0, 0, )js" +
           std::to_string(mutantZ) + R"js(], "rotation": [0, 180, 0],
   "overrides": {".": {"Zombie": {"gorusmesafesi": )js" +
           std::to_string(sight) + R"js(}}}}]})js";
}

struct MutantAttack : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        runtime->scenes().setPreparer([](const std::string& name, const std::string& file) {
            return prepareSceneFile(name, file, ContentPaths{std::string(MC_SOURCE_ROOT) + "/content/prefabs"});
        });
        runtime->addSystem(physicsSystem);
        runtime->addSystem(navSystem);
        addEmptyScene("0Menu");
    }
    int32_t health() { return component<PlayerPrefHealt>("Systems").PlayerHealt; }
    bool gameOver() { return scene().find("Hud/GameOver")->activeSelf(); }

    // Runs `seconds` of frames and notes the frame of every change of health and its size.
    struct Loss {
        int frame;
        int32_t amount;
    };
    std::vector<Loss> run(float seconds, const std::function<void(int)>& each = {}) {
        std::vector<Loss> losses;
        int32_t last = health();
        for (int f = 0; f < static_cast<int>(std::lround(seconds * 60.0f)); ++f) {
            if (each) each(f);
            frames(1);
            if (health() != last) losses.push_back({f, last - health()});
            last = health();
        }
        return losses;
    }

    PhysicsSystem physicsSystem;
    NavSystem navSystem;
};

TEST_F(MutantAttack, AMutantThatReachesThePlayerHurtsEighteenWithEverySwingUntilDeath) {
    load("Yard", yard(6.0f, 30.0f));
    frames(1);
    ASSERT_EQ(health(), 100);
    float swingSeconds = component<ZombieMotion>("Mutant").swingSeconds;

    std::vector<Loss> losses = run(12.0f);

    // It walks 6 m at 2.4 m/s before it stands in reach, so the first blow cannot land at once.
    ASSERT_GE(losses.size(), 6u);
    EXPECT_GT(losses[0].frame, 60);
    EXPECT_LT(losses[0].frame, 4 * 60);
    // Five blows leave 10; the sixth kills, after which the health stays at 0.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(losses[i].amount, PlayerHealth::kContactDamage) << "blow " << i;
    EXPECT_EQ(losses[5].amount, 10);
    EXPECT_EQ(health(), 0);
    EXPECT_TRUE(gameOver());
    // One contact per swing: the blows come a swing apart, not once per frame of overlap.
    for (size_t i = 1; i < 6; ++i) {
        float apart = (losses[i].frame - losses[i - 1].frame) / 60.0f;
        EXPECT_NEAR(apart, swingSeconds, 3.0f / 60.0f) << "between blows " << i - 1 << " and " << i;
    }
    // Standing in reach, not pushing through: its body colliders never touched the sensor.
    Vec3 mutantAt = scene().find("Mutant")->transform.position();
    EXPECT_GT(std::hypot(mutantAt.x, mutantAt.z), 1.2f);
}

TEST_F(MutantAttack, NoHurtFromAMutantOutOfSightOrOneKilledInReach) {
    struct Case {
        const char* name;
        float sight;
        int killAtBlow;  // killed once this many blows have landed (0: at 1 s, still walking); -1 never
        int32_t lost;
    };
    const Case cases[] = {
        {"out of sight", 4.0f, -1, 0},
        {"killed on its way", 30.0f, 0, 0},
        {"killed after its first blow", 30.0f, 1, 18},
        {"killed after its second blow", 30.0f, 2, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load("Yard", yard(6.0f, c.sight));
        frames(1);
        // The health mirror keeps what the previous case left; each case counts its own loss.
        int32_t before = health();
        int blows = 0;
        int32_t last = health();
        run(6.0f, [&](int f) {
            if (health() != last) ++blows;
            last = health();
            bool due = c.killAtBlow == 0 ? f == 60 : c.killAtBlow > 0 && blows == c.killAtBlow;
            Zombie& z = component<Zombie>("Mutant");
            if (due && z.Healt > 0.0f) z.Healt = 0.0f;
        });
        EXPECT_EQ(before - health(), c.lost);
        EXPECT_FALSE(gameOver());
    }
}

// A panel that covers the view holds the world: the mutant in reach neither moves nor lands a blow
// while it is shown, and once it goes the world resumes at the pace set before it, blows and all.
TEST_F(MutantAttack, ACoveringPanelHoldsTheWorldAndGivesBackThePaceSetBeforeIt) {
    std::string withPanel = yard(6.0f, 30.0f);
    const std::string mutantAt = R"js({"prefab": "mutant")js";
    withPanel.insert(withPanel.find(mutantAt),
                     R"js({"name": "Hint", "active": false, "components": [{"type": "WorldWaits"}]}, )js");
    load("Yard", withPanel);
    frames(1);
    std::vector<Loss> before = run(4.0f);
    ASSERT_FALSE(before.empty()) << "the mutant reached the player and struck";
    int32_t healthBefore = health();

    setTimeScale(0.5f);  // the weapon panel's slow motion, say, as the hint opens
    scene().find("Hint")->setActive(true);
    frames(1);
    Vec3 heldAt = scene().find("Mutant")->transform.position();
    EXPECT_TRUE(run(5.0f).empty()) << "no blow lands under the panel";
    EXPECT_EQ(health(), healthBefore);
    Vec3 after = scene().find("Mutant")->transform.position();
    EXPECT_NEAR(std::hypot(after.x - heldAt.x, after.z - heldAt.z), 0.0f, 1e-4f);

    scene().find("Hint")->setActive(false);
    frames(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    EXPECT_FALSE(run(4.0f).empty()) << "the world resumed: the mutant strikes again";
    setTimeScale(1.0f);
}

// The extremes of every mesh of the mutant's body, in the world: a box's corners, a sphere's and a
// capsule's ends along each axis.
struct MeshPoint {
    std::string name;
    Vec3 at;
};
std::vector<MeshPoint> meshExtremes(GameObject& root) {
    std::vector<MeshPoint> points;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (auto* mesh = o.getComponent<MeshRenderer>(); mesh && o.activeInHierarchy()) {
            Mat4 m = o.transform.localToWorld();
            float reach = mesh->shape == "capsule" ? 1.0f : 0.5f;
            for (float a : {-1.0f, 1.0f})
                for (float b : {-1.0f, 1.0f})
                    for (float c : {-1.0f, 1.0f}) {
                        Vec3 local =
                            mesh->shape == "box" ? Vec3{0.5f * a, 0.5f * b, 0.5f * c} : Vec3{0.5f * a, reach * b, 0.0f};
                        points.push_back({o.name, m.transformPoint(local)});
                        if (mesh->shape != "box") points.push_back({o.name, m.transformPoint({0.0f, 0.0f, 0.5f * c})});
                    }
        }
        for (GameObject* child : o.children()) visit(*child);
    };
    visit(root);
    return points;
}

TEST_F(MutantAttack, DeathPosesEndLyingOnTheFloorWithTheArmsDown) {
    struct Case {
        const char* name;
        bool head, upper, lower;
    };
    for (const Case& c : {Case{"head", true, false, false}, Case{"body", false, true, false},
                          Case{"legs", false, false, true}, Case{"zone", false, false, false}}) {
        SCOPED_TRACE(c.name);
        load("Yard", yard(10.0f, 1.0f));
        frames(1);
        Zombie& z = component<Zombie>("Mutant");
        z.headdead = c.head;
        z.ustdead = c.upper;
        z.altdead = c.lower;
        z.Healt = 0.0f;
        frames(90);  // every pose has played out; the body goes only after five seconds
        float lowest = 1e9f, highest = -1e9f, highestArm = -1e9f;
        for (const MeshPoint& p : meshExtremes(*scene().find("Mutant/Body"))) {
            lowest = std::min(lowest, p.at.y);
            highest = std::max(highest, p.at.y);
            if (p.name.rfind("Arm", 0) == 0) highestArm = std::max(highestArm, p.at.y);
        }
        EXPECT_GT(lowest, -0.05f) << "nothing sinks into the floor";
        EXPECT_LT(lowest, 0.1f) << "it lies on the floor";
        EXPECT_LT(highest, 0.75f) << "lying, not sitting";
        EXPECT_LT(highestArm, 0.6f) << "the arms fall with the body";
    }
}

TEST_F(MutantAttack, TheArmsNeverReachTheCameraEvenWithThePlayerPressedAgainstTheMutant) {
    load("Yard", yard(0.75f, 30.0f));
    frames(1);
    GameObject* camera = scene().find("Body/Camera");
    float closest = 1e9f;
    run(3.0f, [&](int) {
        Vec3 eye = camera->transform.position();
        Vec3 look = camera->transform.forward();
        for (const MeshPoint& p : meshExtremes(*scene().find("Mutant/Body")))
            if (p.name.rfind("Arm", 0) == 0) closest = std::min(closest, dot(p.at - eye, look));
    });
    EXPECT_GT(closest, 0.2f) << "the swing stops short of the camera's near plane";
}

}  // namespace
}  // namespace mc::test
