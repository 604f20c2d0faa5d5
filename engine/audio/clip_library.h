#pragma once
// The game's sounds, synthesised in code at start-up (there are no sound files), looked up by name.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace mc {

class ClipLibrary {
public:
    static constexpr int kSampleRate = 22050;

    // Synthesises every built-in clip (a few tens of milliseconds; the time is logged).
    ClipLibrary();
    // The built-in clips, made once per process and shared by every AudioSystem.
    static std::shared_ptr<const ClipLibrary> builtIn();

    struct Synthesised {
        std::vector<float> samples;  // at kSampleRate, before quantisation to 16 bits
        bool loopable = false;
    };
    // Runs one built-in recipe on its own; nullopt for a name that is not built in.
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
