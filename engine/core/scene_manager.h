#pragma once
// SceneManager: the catalogue of scene names, and loading by name.
//
// An asynchronous load reads and checks the file on a worker thread while the current scene
// keeps running frames; the new scene replaces the current one at the end of a frame once it is
// ready. A synchronous load takes effect at the end of the current frame. A name that is not in
// the catalogue, a file that does not exist yet or a file that fails to load is reported
// (lastError, the log) and the current scene keeps running.
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/core/scene.h"

namespace mc {

// The parsed and checked form of a scene file, made on any thread; build() runs on the main thread.
class PreparedScene {
public:
    virtual ~PreparedScene() = default;
    virtual std::unique_ptr<Scene> build(std::string& error) = 0;
};

struct PrepareResult {
    std::unique_ptr<PreparedScene> prepared;
    std::string error;  // set when prepared is null
};

using ScenePreparer = std::function<PrepareResult(const std::string& sceneName, const std::string& file)>;

// A preparer says how far it has come (0..1 of preparing) from the thread it runs on; outside a
// load this does nothing. The loading screen's bar follows it.
void reportLoadProgress(float fraction);

class SceneManager {
public:
    // Headless runs take a finished worker result on a fixed frame, so runs stay deterministic.
    explicit SceneManager(bool deterministic = false) : deterministic_(deterministic) {}
    ~SceneManager();

    void setPreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
    // Reads "name": "file" pairs; files are relative to the catalogue's folder.
    bool loadCatalogue(const std::string& catalogueFile, std::string& error);
    void addToCatalogue(const std::string& name, const std::string& file) { catalogue_[name] = file; }
    bool inCatalogue(const std::string& name) const { return catalogue_.count(name) != 0; }
    std::string fileFor(const std::string& name) const;
    const std::map<std::string, std::string>& catalogue() const { return catalogue_; }

    bool loadAsync(const std::string& name);
    bool loadSync(const std::string& name);
    // Replaces the current scene at once (start-up, tests). Returns false with lastError set.
    bool loadNow(const std::string& name);

    Scene* current() const { return current_.get(); }
    bool isLoading() const { return job_.active; }
    const std::string& loadingName() const { return job_.name; }
    // 0..1 of the load in flight (preparing up to 0.9, then building the scene); 1 when none.
    float progress() const;
    const std::string& lastError() const { return lastError_; }

    // Runtime's end-of-frame step: a finished load replaces the scene. Returns true if it did.
    bool applyPending();
    // Ends the current scene (shutting down): observers hear of it, its objects and routines go.
    void unloadCurrent();
    // Observers around a scene change (engine systems).
    std::function<void(Scene&)> onUnloading;
    std::function<void(Scene&)> onLoaded;

private:
    struct Job {
        bool active = false;
        bool synchronous = false;
        std::string name;
        std::future<PrepareResult> future;
        int framesWaited = 0;
        // Written by the worker through reportLoadProgress, read by the frame.
        std::shared_ptr<std::atomic<float>> prepared = std::make_shared<std::atomic<float>>(0.0f);
    };
    bool begin(const std::string& name, bool synchronous);
    bool finish(PrepareResult result, const std::string& name);
    void fail(const std::string& message);

    bool deterministic_;
    ScenePreparer preparer_;
    std::map<std::string, std::string> catalogue_;
    std::unique_ptr<Scene> current_;
    Job job_;
    std::string lastError_;
};

}  // namespace mc
