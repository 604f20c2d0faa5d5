#pragma once
// The clips of a run, looked up by name. There are no sound files: the game registers recipes at
// start-up and the library synthesises them.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_synth.h"

namespace mc {

class ClipLibrary {
public:
    static constexpr int kSampleRate = 22050;

    // Synthesises each recipe (a few tens of milliseconds for a game's worth; the time is logged).
    explicit ClipLibrary(const std::vector<synth::Recipe>& recipes = {});

    // Adds recipes to the ones every run plays from; a recipe of a name already registered
    // replaces it. Call at start-up, before the first AudioSystem.
    static void registerRecipes(const std::vector<synth::Recipe>& recipes);
    // The registered clips, made once and shared by every AudioSystem (made again if recipes
    // were registered since).
    static std::shared_ptr<const ClipLibrary> builtIn();
    // Whether a recipe of this name is registered; asks nothing to be synthesised.
    static bool isRegistered(std::string_view name);

    struct Synthesised {
        std::vector<float> samples;  // at kSampleRate, before quantisation to 16 bits
        bool loopable = false;
    };
    // Runs one recipe on its own.
    static Synthesised synthesise(const synth::Recipe& recipe);
    // Runs one registered recipe; nullopt for a name that is not registered.
    static std::optional<Synthesised> synthesise(std::string_view name);

    // Null for an unknown name; the caller reports it where it knows who asked.
    const AudioClip* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // In the order they were made.
    const std::vector<std::string>& names() const { return names_; }
    // Adds a clip, or replaces the one of the same name.
    void add(AudioClip clip);

    double synthesisSeconds() const { return synthesisSeconds_; }
    double totalSoundSeconds() const;

private:
    std::map<std::string, AudioClip, std::less<>> clips_;  // nodes stay put, so find() pointers stay valid
    std::vector<std::string> names_;
    double synthesisSeconds_ = 0.0;
};

}  // namespace mc
