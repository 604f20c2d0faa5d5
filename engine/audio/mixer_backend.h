#pragma once
// The backend that plays through the audio device with SDL_mixer.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace mc {

struct AudioDeviceSettings {
    std::string driver;  // an SDL audio driver name ("pulseaudio", "alsa", "dummy"); empty lets SDL choose
    int frequency = 44100;
    int bufferFrames = 1024;
};

// Null, with one log line saying why, when no device can be opened. Only one device backend can
// be open at a time (SDL_mixer has one set of channels); a second open fails the same way.
std::unique_ptr<AudioBackend> openMixerBackend(const AudioDeviceSettings& settings);

}  // namespace mc
