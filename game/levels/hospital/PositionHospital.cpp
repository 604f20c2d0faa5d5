/*
 * Supplies the ground floor's two spawn rows and hides the upstairs key's panel and icon shortly
 * after each start. The return visit's row carries a step that sets the key, lights and ammunition
 * as the first visit left them.
 */
#include "game/levels/hospital/PositionHospital.h"

#include "game/levels/level_mechanics.h"

namespace mc {

void PositionHospital::describe(Schema<PositionHospital>& s) {
    describeSpawnFields(s);
    s.field("Key", &PositionHospital::Key)
        .field("Light", &PositionHospital::Light)
        .field("Bullets", &PositionHospital::Bullets)
        .field("UpstairKeyImage", &PositionHospital::UpstairKeyImage)
        .field("UpstairKeyPanel", &PositionHospital::UpstairKeyPanel)
        .handler("KeyPanelFalseIE", &PositionHospital::KeyPanelFalseIE);
}

void PositionHospital::start() {
    // This override replaces the base start, so the base has to be called here for its own
    // start-up work to run.
    SpawnPlacement::start();
    startRoutine(KeyPanelFalseIE());
}

Routine PositionHospital::KeyPanelFalseIE() {
    co_await wait(0.1f);
    setActive(UpstairKeyImage, false);
    setActive(UpstairKeyPanel, false);
}

std::vector<SpawnRow> PositionHospital::rows() {
    return {
        storyRow(Visit::HospitalFromSewer),
        storyRow(Visit::HospitalFromUpperFloor,
                 [this] {
                     setActive(Key, false);
                     // Only the first two lights are switched on, and a shorter list is accepted:
                     // with one entry, index 0 lights and index 1 is skipped.
                     for (size_t i : {0u, 1u})
                         if (i < Light.size()) setActive(Light[i], true);
                     setActive(Bullets, false);
                 }),
    };
}

}  // namespace mc
