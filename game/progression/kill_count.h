#pragma once
// Kills counted towards the rank targets: every mutant death adds to `ZombieKill`; a death by a
// head shot also to `HeadShotKill`, a police mutant's to `PoliceZombieKill`, a soldier mutant's to
// `SoldierZombieKill`, and a death in a grenade's blast to `GrenadeKill`.
#include <cstdint>

namespace mc {

class RankArt;

// The kinds of mutant, as the mutant prefab's `ZombieKind` writes them.
enum class MutantKind : int32_t { Ordinary = 0, Police = 1, Soldier = 2 };

struct KillFacts {
    MutantKind kind = MutantKind::Ordinary;
    bool headShot = false;
    bool grenade = false;
};

void countKill(RankArt& ras, const KillFacts& kill);

}  // namespace mc
