#pragma once
// What each scene visit cost and left, for judging whether the story can be won with what the
// player has: rounds fired, rounds left (loaded and in reserve, every weapon), health left and
// mutants killed, one line per visit (--visits prints them when a run ends).
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace mc {

class AmmoPrefapScript;
class PlayerPrefHealt;
class StatesControl;
class Zombie;

struct SceneVisit {
    std::string scene;
    int stateOnArrival = 0, stateOnLeaving = 0;
    int roundsFired = 0, roundsLeft = 0;
    int healthLeft = 0;
    int mutantsKilled = 0;
    double seconds = 0.0;     // game time spent
    long long lastFrame = 0;  // the run's last frame in the scene
    // Window runs: the wall time of the visit's frames, input to the screen.
    long frames = 0;
    double meanMilliseconds = 0.0, worstMilliseconds = 0.0;
};

class VisitLog : public EngineSystem {
public:
    void sceneLoaded(Scene& scene) override;
    void sceneUnloading(Scene& scene) override;
    void endFrame(Scene& scene) override;
    // A window run says how long each whole frame took.
    void frameTook(double milliseconds);

    // Every visit so far, the one in progress last.
    std::vector<SceneVisit> visits() const;
    static std::string describe(const SceneVisit& v, size_t number);

private:
    void sample();

    std::vector<SceneVisit> done_;
    bool open_ = false;
    SceneVisit current_;
    double startedAt_ = 0.0;
    Ref<AmmoPrefapScript> ammo_;
    Ref<PlayerPrefHealt> health_;
    Ref<StatesControl> story_;
    struct Mutant {
        Ref<Zombie> zombie;
        bool counted = false;
    };
    std::vector<Mutant> mutants_;
    int loadedBefore_ = -1;
};

}  // namespace mc
