// The SDL_mixer backend on SDL's dummy driver (a real device path that needs no sound card), and
// the fall-back to recording when no device opens.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "tests/engine/audio/test_clips.h"

namespace mc {
namespace {

AudioDeviceSettings dummyDevice() {
    AudioDeviceSettings settings;
    settings.driver = "dummy";
    settings.bufferFrames = 512;
    return settings;
}

int linesContaining(const log::Capture& capture, std::string_view text) {
    int count = 0;
    for (const std::string& line : capture.lines()) count += line.find(text) != std::string::npos;
    return count;
}

TEST(MixerBackend, PlaysLoopsAndStopsOnADevice) {
    AudioSystem audio = AudioSystem::createWithDevice(dummyDevice(), test::testClips());
    ASSERT_EQ(audio.backendName(), "sdl_mixer");
    EXPECT_EQ(audio.recording(), nullptr);

    // Long enough that a busy machine cannot let it end before it is looked at.
    EXPECT_TRUE(audio.playOnce(1, "growl", 0.5f));
    EXPECT_TRUE(audio.startLoop(2, "hum", 0.3f));
    audio.update(0.0);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPlaying(2));

    // More voices than the channels first allocated: the backend adds channels.
    for (SourceId source = 100; source < 140; ++source) EXPECT_TRUE(audio.startLoop(source, "wind", 0.1f)) << source;
    audio.setListenerActive(false);
    audio.setMasterVolume(0.5f);
    audio.setListenerActive(true);
    for (SourceId source = 100; source < 140; ++source) EXPECT_TRUE(audio.isPlaying(source)) << source;

    // The device plays in real time: the 1.2 s growl is done well within five seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.isPlaying(1) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio.isPlaying(1));
    audio.update(1.0);
    EXPECT_EQ(audio.activeVoiceCount(), 41);
    EXPECT_TRUE(audio.isPlaying(2));

    audio.stopLoop(2);
    EXPECT_FALSE(audio.isPlaying(2));
    audio.stopAll();
    for (SourceId source = 100; source < 140; ++source) EXPECT_FALSE(audio.isPlaying(source)) << source;
    EXPECT_EQ(audio.activeVoiceCount(), 0);
    // A channel freed by a stop is used again.
    EXPECT_TRUE(audio.playOnce(3, "beep"));
    EXPECT_TRUE(audio.isPlaying(3));
}

TEST(MixerBackend, ADeviceThatWillNotOpenIsLoggedOnceAndTheSystemRecords) {
    log::Capture capture;
    AudioDeviceSettings settings;
    settings.driver = "no_such_driver";
    AudioSystem audio = AudioSystem::createWithDevice(settings, test::testClips());
    EXPECT_EQ(audio.backendName(), "recording");
    ASSERT_NE(audio.recording(), nullptr);
    EXPECT_EQ(linesContaining(capture, "no audio device"), 1);
    size_t linesAfterOpening = capture.lines().size();

    EXPECT_TRUE(audio.playOnce(1, "pickup"));
    EXPECT_TRUE(audio.startLoop(2, "alarm"));
    audio.stopAll();
    EXPECT_EQ(audio.recording()->events().size(), 4u);  // two plays, two stops
    EXPECT_EQ(capture.lines().size(), linesAfterOpening);
}

TEST(MixerBackend, OnlyOneSystemHoldsTheDevice) {
    AudioSystem first = AudioSystem::createWithDevice(dummyDevice(), test::testClips());
    ASSERT_EQ(first.backendName(), "sdl_mixer");
    {
        log::Capture capture;
        AudioSystem second = AudioSystem::createWithDevice(dummyDevice(), test::testClips());
        EXPECT_EQ(second.backendName(), "recording");
        EXPECT_EQ(linesContaining(capture, "already open"), 1);
    }
    // Once the first lets go, the device can be opened again.
    first = AudioSystem::createHeadless(test::testClips());
    AudioSystem third = AudioSystem::createWithDevice(dummyDevice(), test::testClips());
    EXPECT_EQ(third.backendName(), "sdl_mixer");
}

// What the device was given, through SDL's disk driver, which writes the mixed output to a file:
// 16-bit stereo frames, left then right.
struct Mixed {
    std::vector<int16_t> samples;
    int clipped() const {
        int n = 0;
        for (int16_t s : samples) n += s >= 32767 || s <= -32767;
        return n;
    }
    double rms(int side) const {
        double sum = 0.0;
        for (size_t i = static_cast<size_t>(side); i < samples.size(); i += 2) sum += double(samples[i]) * samples[i];
        return std::sqrt(sum / std::max<size_t>(samples.size() / 2, 1));
    }
};

template <class Play>
Mixed mixOnDisk(Play&& play) {
    std::string file =
        (std::filesystem::temp_directory_path() / ("mc_mix_" + std::to_string(::getpid()) + ".raw")).string();
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        AudioDeviceSettings settings;
        settings.driver = "disk";
        settings.bufferFrames = 512;
        AudioSystem audio = AudioSystem::createWithDevice(settings, test::testClips());
        EXPECT_EQ(audio.backendName(), "sdl_mixer");
        play(audio);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    std::ifstream in(file, std::ios::binary);
    Mixed mixed;
    int16_t s = 0;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) mixed.samples.push_back(s);
    std::filesystem::remove(file);
    return mixed;
}

// Thirteen loud loops at full volume add up to several times what 16 bits hold; the limiter on
// the final mix keeps every sample in range, and a voice alone keeps its level.
TEST(MixerBackend, TheFinalMixNeverClipsAndALoneVoiceKeepsItsLevel) {
    Mixed crowd = mixOnDisk([](AudioSystem& audio) {
        SourceId source = 1;
        for (const std::string& name : audio.clips().names()) audio.startLoop(source++, name, 1.0f);
    });
    ASSERT_GT(crowd.samples.size(), 4000u);
    EXPECT_EQ(crowd.clipped(), 0) << "of " << crowd.samples.size();
    EXPECT_GT(crowd.rms(0), 0.25 * 32768.0);  // loud, still

    // The test tone is a sine at half of full scale: 0.354 of full scale RMS.
    Mixed alone = mixOnDisk([](AudioSystem& audio) { audio.startLoop(1, "hum", 1.0f); });
    EXPECT_NEAR(alone.rms(0) / 32768.0, 0.354, 0.04);
    EXPECT_NEAR(alone.rms(1) / 32768.0, 0.354, 0.04);
}

TEST(MixerBackend, APlacedVoiceIsQuieterFarAwayAndLouderOnItsSide) {
    auto placedAt = [](Vec3 at) {
        return mixOnDisk([at](AudioSystem& audio) {
            audio.setListenerPose({0, 0, 0}, {1, 0, 0});
            audio.placeSource(1, {at});
            audio.startLoop(1, "hum", 1.0f);
        });
    };
    Mixed near = placedAt({0, 0, 2}), far = placedAt({0, 0, 20}), right = placedAt({5, 0, 0});
    EXPECT_NEAR(far.rms(0) / near.rms(0), 0.1, 0.03);
    EXPECT_GT(right.rms(1), 2.5 * right.rms(0));
}

}  // namespace
}  // namespace mc
