#pragma once
// What a round leaves: a dark mark where it strikes a wall or the floor, a spray of blood where
// it strikes a mutant (and a splash on the wall behind it), and a dark pool spreading under a
// mutant that falls. Marks and pools come from fixed pools of objects made when the scene
// starts; when all are in use the oldest is moved to the new place, so a long fight costs no more
// than a short one. The weapons tell it of each round (shotLanded).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace mc {

class Zombie;
class MeshRenderer;

class ShotMarks : public Component {
    MC_COMPONENT(ShotMarks)
public:
    int32_t decalCount = 32;  // marks on walls and floors
    int32_t dropCount = 24;   // drops of spray in flight at once
    int32_t poolCount = 8;
    float holeSize = 0.07f;
    float splashSize = 0.35f;
    Color holeColor{0.05f, 0.045f, 0.04f, 1.0f};
    Color bloodColor{0.32f, 0.015f, 0.01f, 1.0f};
    Color poolColor{0.13f, 0.008f, 0.006f, 1.0f};
    float sprayMetresPerSecond = 2.2f;
    float poolDelaySeconds = 0.7f;
    float poolGrowSeconds = 3.0f;
    float poolRadius = 0.75f;

    void start() override;
    void update() override;
    // A round from `from` struck `point` on a surface facing `normal`; `mutant` when it struck one.
    void shotLanded(Vec3 from, Vec3 point, Vec3 normal, Zombie* mutant);

    // For tests: the pooled objects, in the order they were made.
    const std::vector<GameObject*>& decals() const { return decals_; }
    const std::vector<GameObject*>& pools() const { return pools_; }
    size_t dropsInFlight() const;

private:
    struct Drop {
        GameObject* object = nullptr;
        Vec3 velocity;
        float secondsLeft = 0.0f;
    };
    struct Fallen {
        Ref<Zombie> mutant;
        float secondsDead = -1.0f;  // below zero while it still stands
        GameObject* pool = nullptr;
    };
    GameObject& makeMark(const char* name, const char* shape, Color color);
    void placeDecal(Vec3 point, Vec3 normal, float size, Color color);
    void spray(Vec3 point, Vec3 normal);
    void startPool(Fallen& f);

    std::vector<GameObject*> decals_, pools_;
    std::vector<Drop> drops_;
    std::vector<Fallen> fallen_;
    size_t nextDecal_ = 0, nextDrop_ = 0, nextPool_ = 0;
    std::uint32_t random_ = 0x2545f491u;
};

}  // namespace mc
