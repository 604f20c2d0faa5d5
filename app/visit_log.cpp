/*
 * Keeps a running tally for the scene being played and files it in a list when that scene unloads.
 * Loading a scene clears the tally and finds the components that hold ammunition, health, story
 * state and mutants; the end of each frame then reads them again. Frame times arrive separately
 * through frameTook. Sampling and frame timing do nothing until sceneLoaded has opened a visit.
 */
#include "app/visit_log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/store/pref_store.h"
#include "game/core/AmmoPrefapScript.h"
#include "game/core/PlayerPrefHealt.h"
#include "game/core/StatesControl.h"
#include "game/enemies/Zombie.h"

namespace mc {
namespace {

int loaded(const AmmoPrefapScript& a) {
    return a.DeagleBullet + a.Smg45Bullet + a.RevolverBullet + a.SawoffBullet + a.ShotgunBullet + a.M4Bullet +
           a.AkmBullet + a.LmgBullet;
}

// The magazine fields are added as single rounds: 8 loaded and 24 here make 32 rounds left.
int reserve(const AmmoPrefapScript& a) {
    return a.DeagleMagazine + a.Smg45Magazine + a.RevolverMagazine + a.SawoffMagazine + a.ShotgunMagazine +
           a.M4Magazine + a.AkmMagazine + a.LmgMagazine;
}

}  // namespace

void VisitLog::sceneLoaded(Scene& scene) {
    current_ = SceneVisit{};
    current_.scene = scene.name();
    // StatesControl may not have started yet, so the arrival state comes from the store, or is 1
    // when nothing is stored.
    current_.stateOnArrival = current_.stateOnLeaving = prefs().getInt("sn", 1);
    open_ = true;
    startedAt_ = Time::time;
    ammo_ = {};
    health_ = {};
    story_ = {};
    mutants_.clear();
    // -1 means no reading yet, so the first sample only sets the baseline.
    loadedBefore_ = -1;
    scene.forEachObject([&](GameObject& o) {
        if (auto* a = o.getComponent<AmmoPrefapScript>(); a && !ammo_) ammo_ = Ref<AmmoPrefapScript>(a);
        if (auto* h = o.getComponent<PlayerPrefHealt>(); h && !health_) health_ = Ref<PlayerPrefHealt>(h);
        if (auto* s = o.getComponent<StatesControl>(); s && !story_) story_ = Ref<StatesControl>(s);
        // Mutants are gathered only here, so one created later in the visit is not counted.
        if (auto* z = o.getComponent<Zombie>()) mutants_.push_back({Ref<Zombie>(z), false});
    });
}

// Rounds fired are what leaves the loaded magazines: a reload moves rounds in from the reserve
// and a pickup adds to the reserve, so neither counts.
void VisitLog::sample() {
    if (!open_) return;
    // The stored values reach the mirrors when they start; before that they hold their defaults.
    if (story_ && story_->started()) current_.stateOnLeaving = story_->StateNumber;
    if (ammo_ && ammo_->started()) {
        int now = loaded(*ammo_);
        // A fall from 30 to 27 adds 3; a reload back to 30 adds nothing but becomes the new
        // baseline.
        if (loadedBefore_ >= 0 && now < loadedBefore_) current_.roundsFired += loadedBefore_ - now;
        loadedBefore_ = now;
        current_.roundsLeft = now + reserve(*ammo_);
    }
    if (health_ && health_->started()) current_.healthLeft = health_->PlayerHealt;
    for (Mutant& m : mutants_) {
        // A body is removed a while after its fall; either way it was killed.
        if (m.counted || (m.zombie && !m.zombie->dead())) continue;
        // Without this flag a dead mutant would be counted again on the next frame.
        m.counted = true;
        ++current_.mutantsKilled;
    }
    current_.seconds = Time::time - startedAt_;
    current_.lastFrame = Time::frameCount;
}

void VisitLog::endFrame(Scene&) { sample(); }

void VisitLog::sceneUnloading(Scene&) {
    if (!open_) return;
    // Takes in what changed since the last endFrame, before the visit is filed.
    sample();
    done_.push_back(current_);
    open_ = false;
}

void VisitLog::frameTook(double milliseconds) {
    if (!open_) return;
    // The running mean needs the old frame count, so frames goes up afterwards: a mean of 10 over
    // 3 frames and a new 14 give 44 / 4 = 11.
    current_.meanMilliseconds =
        (current_.meanMilliseconds * static_cast<double>(current_.frames) + milliseconds) / (current_.frames + 1);
    ++current_.frames;
    current_.worstMilliseconds = std::max(current_.worstMilliseconds, milliseconds);
}

std::vector<SceneVisit> VisitLog::visits() const {
    std::vector<SceneVisit> all = done_;
    if (open_) all.push_back(current_);
    return all;
}

std::string VisitLog::describe(const SceneVisit& v, size_t number) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "visit %zu: %s, story state %d to %d, %.0f s: %d mutants killed, %d rounds fired, %d rounds left, "
                  "health %d; left at frame %lld",
                  number, v.scene.c_str(), v.stateOnArrival, v.stateOnLeaving, v.seconds, v.mutantsKilled,
                  v.roundsFired, v.roundsLeft, v.healthLeft, v.lastFrame);
    std::string out = line;
    // Without timed frames the timing part is left out rather than printed as zeros.
    if (v.frames > 0) {
        std::snprintf(line, sizeof line, "; %ld frames drawn, mean %.2f ms, worst %.2f ms", v.frames,
                      v.meanMilliseconds, v.worstMilliseconds);
        out += line;
    }
    return out;
}

}  // namespace mc
