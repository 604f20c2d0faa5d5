/*
 * Replaces the current scene in two halves: a worker thread runs the preparer on the scene's file,
 * then the calling thread builds the scene from the result and swaps it in. begin checks a request
 * and starts the worker; applyPending, polled once a frame, or loadNow collects the result and
 * hands it to finish. One job is active at a time, and a failed load leaves the current scene in
 * place.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace mc {
namespace {
// Set on the worker thread while a preparer runs, so reportLoadProgress does nothing when called
// from another thread.
thread_local std::atomic<float>* tLoadProgress = nullptr;
}  // namespace

void reportLoadProgress(float fraction) {
    if (!tLoadProgress) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // Progress only grows: a preparer's later, smaller estimate does not move the bar back.
    float seen = tLoadProgress->load();
    // A failed exchange reloads seen, so the loop ends once this value is stored or one at least
    // as high is found: 0.4 after 0.6 changes nothing.
    while (fraction > seen && !tLoadProgress->compare_exchange_weak(seen, fraction)) {
    }
}

SceneManager::~SceneManager() {
    // A job still running is waited for and its result dropped; no scene is built from it.
    if (job_.future.valid()) job_.future.wait();
    unloadCurrent();
}

void SceneManager::unloadCurrent() {
    if (current_ && onUnloading) onUnloading(*current_);
    current_.reset();
}

bool SceneManager::loadCatalogue(const std::string& catalogueFile, std::string& error) {
    std::ifstream in(catalogueFile);
    if (!in) {
        error = catalogueFile + ": cannot be read";
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) {
        error = catalogueFile + ": not a JSON object of scene names and files";
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(catalogueFile).parent_path();
    for (auto& [name, file] : doc.items()) {
        if (name.empty()) {
            error = catalogueFile + ": a scene with an empty name: every scene needs one to be loaded by";
            return false;
        }
        if (!file.is_string()) {
            error = catalogueFile + ": scene '" + name + "': the file must be a string";
            return false;
        }
        // Files are relative to the catalogue's folder: "menu.json" listed in "data/scenes.json"
        // becomes "data/menu.json".
        catalogue_[name] = (folder / file.get<std::string>()).string();
    }
    return true;
}

std::string SceneManager::fileFor(const std::string& name) const {
    auto it = catalogue_.find(name);
    return it == catalogue_.end() ? std::string() : it->second;
}

void SceneManager::fail(const std::string& message) {
    lastError_ = message;
    log::error(message);
}

bool SceneManager::begin(const std::string& name, bool synchronous) {
    if (job_.active) {
        // The first request wins, as a second tap on a loading screen should change nothing.
        log::warning("scene '" + name + "' not loaded: '" + job_.name + "' is already loading");
        return false;
    }
    if (!inCatalogue(name)) {
        fail("scene '" + name + "' is not in the scene catalogue");
        return false;
    }
    std::string file = fileFor(name);
    std::error_code ec;  // a name too long for the file system is an error like any other, not a throw
    if (!std::filesystem::exists(file, ec)) {
        fail("scene '" + name + "' is not built yet (no file " + file + (ec ? ": " + ec.message() : "") + ")");
        return false;
    }
    if (!preparer_) {
        fail("scene '" + name + "' cannot be loaded: no scene loader is set");
        return false;
    }
    lastError_.clear();
    job_.active = true;
    job_.synchronous = synchronous;
    job_.name = name;
    job_.framesWaited = 0;
    job_.prepared = std::make_shared<std::atomic<float>>(0.0f);
    // The captures are copies, and progress shares ownership of the atomic, so the lambda itself
    // reads nothing from job_ or the catalogue.
    job_.future = std::async(std::launch::async, [preparer = preparer_, progress = job_.prepared, name, file] {
        tLoadProgress = progress.get();
        PrepareResult result = preparer(name, file);
        progress->store(1.0f);
        tLoadProgress = nullptr;
        return result;
    });
    return true;
}

bool SceneManager::loadAsync(const std::string& name) { return begin(name, false); }
bool SceneManager::loadSync(const std::string& name) { return begin(name, true); }

// Blocks until the scene is prepared and swaps it within the call, while loadSync leaves the swap
// to applyPending. The current scene is destroyed in here, so its own components must not call
// this.
bool SceneManager::loadNow(const std::string& name) {
    if (!begin(name, true)) return false;
    job_.active = false;
    return finish(job_.future.get(), name);
}

// A preparer at 0.5 shows as 0.45. With no job active the answer is 1, after a failed load too.
float SceneManager::progress() const {
    if (!job_.active) return 1.0f;
    // Building on the main thread is the last tenth; it happens inside one frame.
    return 0.9f * job_.prepared->load();
}

bool SceneManager::applyPending() {
    if (!job_.active) return false;
    ++job_.framesWaited;
    // An asynchronous load lets the current scene run at least one more frame, so its loading
    // panel is seen.
    if (!job_.synchronous && job_.framesWaited < 2) return false;
    // A deterministic run blocks for the worker, so the swap falls on the second call however long
    // the preparing takes.
    bool waitForIt = job_.synchronous || deterministic_;
    if (!waitForIt && job_.future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Cleared before finish, so the callbacks it makes can already request the next load.
    job_.active = false;
    return finish(job_.future.get(), job_.name);
}

bool SceneManager::finish(PrepareResult result, const std::string& name) {
    if (!result.prepared) {
        fail("scene '" + name + "' failed to load: " + result.error);
        return false;
    }
    std::string error;
    // Built while the old scene still exists, so both are in memory for a moment.
    std::unique_ptr<Scene> scene = result.prepared->build(error);
    if (!scene) {
        fail("scene '" + name + "' failed to load: " + error);
        return false;
    }
    if (current_ && onUnloading) onUnloading(*current_);
    current_.reset();  // the old scene, its objects and its routines end here
    current_ = std::move(scene);
    if (onLoaded) onLoaded(*current_);
    return true;
}

}  // namespace mc
