// The SDL_mixer backend on SDL's dummy driver (a real device path that needs no sound card), and
// the fall-back to recording when no device opens.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

    EXPECT_TRUE(audio.playOnce(1, "click", 0.5f));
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

    // The device plays in real time: the 40 ms click is done well within two seconds.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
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

}  // namespace
}  // namespace mc
