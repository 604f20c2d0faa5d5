/*
 * Turns recipes into finished 16-bit clips and keeps them by name. Registration only stores
 * recipes; builtIn() makes a library from them when first asked and shares it until
 * registerRecipes() drops it. Construction renders on several threads, then adds the results in
 * recipe order on the calling thread. One mutex guards both the registered recipes and the shared
 * library.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace mc {

// Recipes render at the synth's rate while clips are labelled with this one; a difference would
// shift pitch and length.
static_assert(ClipLibrary::kSampleRate == synth::kRate);

namespace {

// The offset is removed first because it would count towards the peak, and a loop is folded before
// normalising because the blend can change its peak.
std::vector<float> finish(const synth::Recipe& recipe) {
    synth::Buffer samples = recipe.render();
    synth::removeDc(samples);
    if (recipe.loopable()) {
        synth::foldLoop(samples, synth::frames(recipe.loopSeconds));
    } else {
        // A one-shot starts and ends at silence, so cutting it off or starting it never clicks.
        float seconds = static_cast<float>(samples.size()) / synth::kRate;
        synth::normalise(samples, recipe.peak);
        // The fade-out is 15% of a short clip, capped at 30 ms: a 0.1 s clip fades over 15 ms, one
        // of 0.2 s or longer over 30 ms.
        synth::fadeEdges(samples, 0.001f, std::min(0.03f, 0.15f * seconds));
        return samples;
    }
    synth::normalise(samples, recipe.peak);
    return samples;
}

// What the game registered at start-up, and the library last made from it.
struct Registered {
    std::mutex mutex;
    std::vector<synth::Recipe> recipes;
    std::shared_ptr<const ClipLibrary> library;
};

Registered& registered() {
    static Registered r;
    return r;
}

}  // namespace

ClipLibrary::ClipLibrary(const std::vector<synth::Recipe>& recipes) {
    auto started = std::chrono::steady_clock::now();
    // Recipes share nothing, so they run on a few threads; the music beds alone take most of the
    // time. Results land by index, so the library is the same whatever the scheduling.
    std::vector<AudioClip> made(recipes.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each index is taken by one thread and made is never resized meanwhile, so the writes
        // need no lock.
        for (size_t i = next++; i < recipes.size(); i = next++) {
            made[i].name = recipes[i].name;
            made[i].sampleRate = kSampleRate;
            made[i].samples = toPcm16(finish(recipes[i]));
            made[i].loopable = recipes[i].loopable();
        }
    };
    // hardware_concurrency() may return 0; the clamp then leaves all the work to the calling
    // thread.
    unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < threadCount; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    for (AudioClip& clip : made) add(std::move(clip));
    synthesisSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char line[160];
    std::snprintf(line, sizeof line, "audio: synthesised %zu clips (%.1f s of sound) in %.1f ms", names_.size(),
                  totalSoundSeconds(), synthesisSeconds_ * 1000.0);
    log::info(line);
}

void ClipLibrary::registerRecipes(const std::vector<synth::Recipe>& recipes) {
    Registered& r = registered();
    std::lock_guard lock(r.mutex);
    for (const synth::Recipe& recipe : recipes) {
        auto same = std::find_if(r.recipes.begin(), r.recipes.end(), [&](const synth::Recipe& known) {
            return std::string_view(known.name) == recipe.name;
        });
        if (same != r.recipes.end())
            *same = recipe;
        else
            r.recipes.push_back(recipe);
    }
    // Systems holding the old library keep it through their shared_ptr; only later builtIn() calls
    // get the new recipes.
    r.library.reset();
}

std::shared_ptr<const ClipLibrary> ClipLibrary::builtIn() {
    Registered& r = registered();
    std::lock_guard lock(r.mutex);
    // Synthesis runs under the lock, so simultaneous callers share one library. A recipe's render
    // must therefore not ask for registered clips itself, or it would wait on this lock for ever.
    if (!r.library) r.library = std::make_shared<const ClipLibrary>(r.recipes);
    return r.library;
}

bool ClipLibrary::isRegistered(std::string_view name) {
    Registered& r = registered();
    std::lock_guard lock(r.mutex);
    return std::any_of(r.recipes.begin(), r.recipes.end(),
                       [&](const synth::Recipe& recipe) { return name == recipe.name; });
}

ClipLibrary::Synthesised ClipLibrary::synthesise(const synth::Recipe& recipe) {
    return Synthesised{finish(recipe), recipe.loopable()};
}

std::optional<ClipLibrary::Synthesised> ClipLibrary::synthesise(std::string_view name) {
    Registered& r = registered();
    std::unique_lock lock(r.mutex);
    for (const synth::Recipe& recipe : r.recipes) {
        if (name != recipe.name) continue;
        // Copied so that rendering can run unlocked while another thread may change the list.
        synth::Recipe found = recipe;
        lock.unlock();
        return synthesise(found);
    }
    return std::nullopt;
}

const AudioClip* ClipLibrary::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

void ClipLibrary::add(AudioClip clip) {
    auto it = clips_.find(clip.name);
    if (it != clips_.end()) {
        // Replacing in place keeps the name's position in names_ and the pointers find() gave out,
        // which now show the new clip.
        it->second = std::move(clip);
        return;
    }
    names_.push_back(clip.name);
    std::string key = clip.name;
    clips_.emplace(std::move(key), std::move(clip));
}

double ClipLibrary::totalSoundSeconds() const {
    double total = 0.0;
    for (const auto& [name, clip] : clips_) total += clip.durationSeconds();
    return total;
}

}  // namespace mc
