/*
 * Joins the clock, the systems and the scene manager into one frame, and publishes the single live
 * instance through a global. A frame advances the time, runs the current scene between the
 * systems' calls, and only then lets a finished load replace that scene. Systems hear of scene
 * changes through two callbacks that the constructor sets on the scene manager.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/time.h"

namespace mc {
namespace {
Runtime* gRuntime = nullptr;
}

Runtime& runtime() {
    // Only an assert guards this, so ask hasRuntime() first where no Runtime may exist.
    assert(gRuntime && "no Runtime is running");
    return *gRuntime;
}
bool hasRuntime() { return gRuntime != nullptr; }

Runtime::Runtime(PrefStore& prefs, AppServices& app, bool deterministic)
    : scenes_(deterministic), prefs_(prefs), app_(app) {
    assert(!gRuntime && "one Runtime at a time");
    gRuntime = this;
    Time::reset();
    scriptsSection_ = profiler_.section("scripts");
    loadingSection_ = profiler_.section("loading");
    scenes_.onLoaded = [this](Scene& s) {
        // Time left over from the old scene must not bring the new one's first fixed step forward.
        fixedAccumulator_ = 0.0;
        for (auto* sys : systems_) sys->sceneLoaded(s);
    };
    scenes_.onUnloading = [this](Scene& s) {
        for (auto* sys : systems_) sys->sceneUnloading(s);
    };
}

Runtime::~Runtime() {
    // The scene goes while the systems and services it uses still exist.
    scenes_.unloadCurrent();
    scenes_.onLoaded = nullptr;
    scenes_.onUnloading = nullptr;
    // Cleared after the unload, so code that runs while the scene goes can still call runtime().
    gRuntime = nullptr;
}

void Runtime::addSystem(EngineSystem& system) {
    // Stored without ownership: the system must outlive this Runtime, whose destructor may still
    // call sceneUnloading on it.
    systems_.push_back(&system);
    systemSections_.push_back(profiler_.section(system.profileName()));
    if (Scene* s = scenes_.current()) system.sceneLoaded(*s);
}

void Runtime::frame(float unscaledSeconds) {
    ++frames_;
    float dt = std::clamp(unscaledSeconds, 0.0f, Time::kMaxFrameSeconds);
    Time::frameCount = frames_;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;

    Scene* scene = scenes_.current();
    if (scene) {
        for (size_t i = 0; i < systems_.size(); ++i) {
            ProfileScope timed(&profiler_, systemSections_[i]);
            systems_[i]->beginFrame(*scene);
        }

        fixedAccumulator_ += Time::deltaTime;
        // Time short of a step carries over: 0.05 s with a step of 0.02 runs two steps and leaves
        // 0.01. The 1e-6 keeps rounding from putting off a step that is due.
        while (fixedAccumulator_ >= Time::kFixedStep - 1e-6) {
            fixedAccumulator_ -= Time::kFixedStep;
            {
                ProfileScope timed(&profiler_, scriptsSection_);
                scene->runFixedUpdate();
            }
            for (size_t i = 0; i < systems_.size(); ++i) {
                ProfileScope timed(&profiler_, systemSections_[i]);
                systems_[i]->fixedStep(*scene, Time::kFixedStep);
            }
        }

        ProfileScope timed(&profiler_, scriptsSection_);
        scene->runStarts();
        scene->runUpdate();
        scene->runRoutines();
        scene->runLateUpdate();
        scene->removeDestroyed();
    }
    {
        ProfileScope timed(&profiler_, loadingSection_);
        scenes_.applyPending();
    }
    // applyPending may have destroyed the scene read above, so the pointer is read again.
    scene = scenes_.current();
    if (scene) {
        for (size_t i = 0; i < systems_.size(); ++i) {
            ProfileScope timed(&profiler_, systemSections_[i]);
            systems_[i]->endFrame(*scene);
        }
        for (size_t i = 0; i < systems_.size(); ++i) {
            ProfileScope timed(&profiler_, systemSections_[i]);
            systems_[i]->render(*scene);
        }
    }
    profiler_.endFrame();
}

}  // namespace mc
