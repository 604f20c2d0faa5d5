/*
 * PlayerFixture adds physics and navigation to the runtime for each test and keeps input from
 * passing between tests. bodyScene builds the JSON that a test then loads, after which the test
 * feeds input or sets the controls and steps frames.
 */
#pragma once
// A game scene with physics and navigation running, and the player's body on a floor.
#include "engine/input/frame_input.h"
#include "engine/nav/nav_system.h"
#include "engine/physics/physics_system.h"
#include "support/game_fixture.h"

namespace mc::test {

class PlayerFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->addSystem(physicsSystem);
        runtime->addSystem(navSystem);
        // The input state is shared and outlives the fixture, so it is cleared here and again in
        // TearDown. Otherwise a key left held by one test would still be down in the next.
        frameInput() = InputState{};
    }
    void TearDown() override {
        frameInput() = InputState{};
        GameFixture::TearDown();
    }
    // Feeds one batch of events. A key stays held until its keyUp arrives, while an empty batch
    // ends the finger movement of the batch before.
    void input(const std::vector<InputEvent>& events) { frameInput().update(events); }

    PhysicsSystem physicsSystem;
    NavSystem navSystem;
};

// A 100 m floor; a body (yawed by `yawDegrees`) with a camera child, the weapon and crosshair
// animators, the footstep objects and a water zone at x = 20.
inline std::string bodyScene(float yawDegrees, float startHeight = 0.0f, const std::string& extra = "") {
    // The floor is centred at -0.5 and 1 m thick, so its top is y = 0 and startHeight is the drop
    // to it. The water spans 20 ± 3, from x = 17 to 23. `extra` goes in right after the last
    // object of the list, so it must be empty or begin with a comma.
    return R"({"objects": [
  {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
  {"name": "Water", "tag": "water", "position": [20, 1, 0],
   "components": [{"type": "BoxCollider", "size": [6, 2, 6], "isTrigger": true}]},
  {"name": "Gun", "components": [{"type": "Animator", "bools": ["hiz2"]}]},
  {"name": "RifleCross", "components": [{"type": "Animator", "bools": ["hizch"]}]},
  {"name": "ShotgunCross", "components": [{"type": "Animator", "bools": ["hizch"]}]},
  {"name": "Asphalt", "active": false, "components": [{"type": "AudioSource", "clip": "footstep_asphalt", "loop": true, "playOnAwake": true}]},
  {"name": "WaterSteps", "active": false, "components": [{"type": "AudioSource", "clip": "footstep_water", "loop": true, "playOnAwake": true}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "Sens", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
  {"name": "Body", "tag": "Player", "position": [0, )" +
           std::to_string(startHeight) + R"(, 0], "rotation": [0, )" + std::to_string(yawDegrees) + R"(, 0],
   "components": [
     {"type": "CharacterController"},
     {"type": "CharacterControl", "playerCamera": "Body/Camera", "GunAnim": "Gun",
      "RiffleCrosshairAnim": "RifleCross", "ShotgunCrosshairAnim": "ShotgunCross",
      "FootStepAsphalt": "Asphalt", "FootStepWater": "WaterSteps", "SensivityText": "Canvas/Sens"}],
   "children": [{"name": "Camera", "position": [0, 1.6, 0], "components": [{"type": "Camera"}]}]})" +
           extra + "]}";
}

}  // namespace mc::test
