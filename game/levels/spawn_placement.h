#pragma once
// Spawn placement: the base of every scene's spawn component. On every physics step while it is
// switched on, it reads the story state and, if the scene has a row for it, puts the player at
// the row's position (and facing, when the row gives one) and applies the row's adjustments. The
// placement repeats until the level switches the component off, so the player cannot move
// before; adjustments are therefore written to be idempotent. Positions and facings are the story
// table's (storySpawnPoints); a spawn component lists its states and adjustments:
//
//     std::vector<SpawnRow> PositionSehir1::rows() {
//         return {storyRow(Visit::CityFromHouse, [this] { setActive(Smg45Bullets, true); ... }),
//                 storyRow(Visit::CityFromApartment, [this] { setActive(InjuredSwat, false); ... }), ...};
//     }
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "game/core/StatesControl.h"
#include "game/levels/story_catalogue.h"

namespace mc {

struct SpawnRow {
    Visit state;
    Vec3 position;
    std::optional<float> facingDegrees;  // about the vertical axis; none: as the scene set it
    std::function<void()> adjust;        // activations, animator booleans, fields
};

class SpawnPlacement : public Component {
public:
    Ref<StatesControl> scs;
    Ref<GameObject> PlayerTransform;

    void start() override;
    void fixedUpdate() override;
    // The row that applies now, or nullptr.
    const SpawnRow* currentRow() const;
    // Every row of the scene, for floor plans and layout checks; works before the scene starts.
    std::vector<SpawnRow> allRows() { return rows(); }

protected:
    virtual std::vector<SpawnRow> rows() = 0;
    // The row of `visit` at the position and facing the story table gives this component, with
    // the component's own adjustments. A state the table has no point for gives a row that never
    // applies (and says so in the log).
    SpawnRow storyRow(Visit visit, std::function<void()> adjust = nullptr) const;

private:
    std::vector<SpawnRow> rows_;
};

// The row of `visit` at the point the story table gives `component`, with `adjust`; a state the
// table has no point for gives a row that never applies (and says so in the log).
SpawnRow storySpawnRow(Visit visit, const char* component, std::function<void()> adjust = nullptr);
// Puts the player at the row's position (and facing) and applies its adjustments.
void applySpawnRow(const SpawnRow& row, GameObject* player);

// The spawn component among the components of `spawn`'s object (a scene names the object), or
// nullptr.
SpawnPlacement* spawnPlacementOn(const Ref<Component>& spawn);

// Describes the shared fields on a concrete spawn component's schema.
template <class T>
void describeSpawnFields(Schema<T>& s) {
    s.field("scs", &T::scs).field("PlayerTransform", &T::PlayerTransform);
}

}  // namespace mc
