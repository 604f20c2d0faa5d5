/*
 * Books one kill in the rank counters. The tests are independent, so a grenade kill of a police
 * mutant without a head shot raises ZombieKill, PoliceZombieKill and GrenadeKill by 1 each.
 */
#include "game/progression/kill_count.h"

#include "game/core/RankArt.h"
#include "game/progression/saturating.h"

namespace mc {

void countKill(RankArt& ras, const KillFacts& kill) {
    ras.ZombieKill = addSaturating(ras.ZombieKill, 1);
    if (kill.headShot) ras.HeadShotKill = addSaturating(ras.HeadShotKill, 1);
    if (kill.kind == MutantKind::Police) ras.PoliceZombieKill = addSaturating(ras.PoliceZombieKill, 1);
    if (kill.kind == MutantKind::Soldier) ras.SoldierZombieKill = addSaturating(ras.SoldierZombieKill, 1);
    if (kill.grenade) ras.GrenadeKill = addSaturating(ras.GrenadeKill, 1);
}

}  // namespace mc
