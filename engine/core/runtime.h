#pragma once
// Runtime: runs frames of the current scene in the fixed order of the engine:
//   1. systems' beginFrame (input state, UI pointer dispatch)
//   2. fixed steps of 0.02 s of scaled time: fixedUpdate, then systems' fixedStep (physics,
//      trigger events)
//   3. start of components that became live
//   4. update, routines whose wait is over, lateUpdate
//   5. deferred work: destroyed objects removed, a finished scene load replaces the scene
//   6. systems' endFrame (the preference store's transaction)
//   7. systems' render, when there is a window
#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_profiler.h"
#include "engine/core/scene_manager.h"

namespace mc {

class PrefStore;
class AppServices;

// An engine service that takes part in the frame. Systems are called in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void sceneLoaded(Scene&) {}
    virtual void sceneUnloading(Scene&) {}
    virtual void beginFrame(Scene&) {}
    virtual void fixedStep(Scene&, float stepSeconds) {}
    virtual void endFrame(Scene&) {}
    virtual void render(Scene&) {}
    // The section its calls are timed in by the frame profiler.
    virtual const char* profileName() const { return "system"; }
};

class Runtime {
public:
    Runtime(PrefStore& prefs, AppServices& app, bool deterministic);
    ~Runtime();

    SceneManager& scenes() { return scenes_; }
    PrefStore& prefs() { return prefs_; }
    AppServices& app() { return app_; }

    void addSystem(EngineSystem& system);
    // One frame of `unscaledSeconds` of real time (clamped for windowed stalls).
    void frame(float unscaledSeconds);
    long long framesRun() const { return frames_; }
    FrameProfiler& profiler() { return profiler_; }

private:
    SceneManager scenes_;
    PrefStore& prefs_;
    AppServices& app_;
    std::vector<EngineSystem*> systems_;
    FrameProfiler profiler_;
    std::vector<int> systemSections_;  // the profiler's section of each system
    int scriptsSection_ = -1, loadingSection_ = -1;
    double fixedAccumulator_ = 0.0;
    long long frames_ = 0;
};

// The running game's services, for components. Set while a Runtime lives.
Runtime& runtime();
bool hasRuntime();
inline SceneManager& scenes() { return runtime().scenes(); }
inline PrefStore& prefs() { return runtime().prefs(); }
inline AppServices& app() { return runtime().app(); }

}  // namespace mc
