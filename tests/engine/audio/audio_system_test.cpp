// What the audio system sends to its backend, read back from the recording backend: plays, loops
// and stops in order with their volumes, the listener muting everything, unknown clips.
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/core/log.h"
#include "tests/engine/audio/test_clips.h"

namespace mc {
namespace {

class HeadlessAudio : public ::testing::Test {
protected:
    AudioSystem audio = AudioSystem::createHeadless(test::testClips());
    RecordingBackend& recorder = *audio.recording();

    std::vector<std::string> recorded() const {
        std::vector<std::string> lines;
        for (const AudioEvent& e : recorder.events()) lines.push_back(describe(e));
        return lines;
    }
    double seconds(const char* clip) const { return audio.clips().find(clip)->durationSeconds(); }
};

TEST_F(HeadlessAudio, NeverOpensADevice) {
    log::Capture capture;
    AudioSystem other = AudioSystem::createHeadless(test::testClips());
    EXPECT_EQ(other.backendName(), "recording");
    EXPECT_NE(other.recording(), nullptr);
    EXPECT_FALSE(capture.contains("device"));
}

TEST_F(HeadlessAudio, RecordsPlaysLoopsAndStopsInOrder) {
    EXPECT_TRUE(audio.playOnce(1, "shot", 0.8f));
    audio.update(0.5);
    EXPECT_TRUE(audio.startLoop(2, "hum", 0.4f));
    audio.update(1.0);
    audio.stopLoop(2);
    EXPECT_TRUE(audio.playOnce(3, "click"));
    audio.playOnce(3, "click");  // one-shots of a source overlap
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "0.000 play shot source 1 volume 0.80 gain 0.80",
                              "0.500 play hum source 2 volume 0.40 gain 0.40 loop",
                              "1.000 stop hum source 2 volume 0.40 gain 0.40 loop",
                              "1.000 play click source 3 volume 1.00 gain 1.00",
                              "1.000 play click source 3 volume 1.00 gain 1.00",
                          }));
    EXPECT_EQ(recorder.playCount("click"), 2);
    EXPECT_EQ(recorder.playCount("hum"), 1);
}

TEST_F(HeadlessAudio, AOneShotPlaysForItsClipsLengthALoopUntilStopped) {
    audio.update(10.0);
    audio.playOnce(1, "door_close");
    audio.startLoop(2, "heartbeat");
    double length = seconds("door_close");
    audio.update(10.0 + length - 0.01);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_EQ(audio.activeVoiceCount(), 2);
    audio.update(10.0 + length + 0.01);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_EQ(audio.activeVoiceCount(), 1);
    audio.update(30.0);  // many times the heartbeat's length
    EXPECT_TRUE(audio.isPlaying(2));
    EXPECT_TRUE(audio.isLooping(2));
    audio.stopLoop(2);
    EXPECT_FALSE(audio.isPlaying(2));
    EXPECT_FALSE(audio.isLooping(2));
    // The finished one-shot ended by itself: the only stop is the loop's.
    EXPECT_EQ(recorded().back(), "30.000 stop heartbeat source 2 volume 1.00 gain 1.00 loop");
    int stops = 0;
    for (const AudioEvent& e : recorder.events()) stops += e.kind == AudioEvent::Kind::Stop;
    EXPECT_EQ(stops, 1);
}

TEST_F(HeadlessAudio, StartingTheSameLoopAgainKeepsItAnotherClipReplacesIt) {
    audio.startLoop(4, "wind", 0.5f);
    audio.update(1.0);
    audio.startLoop(4, "wind", 0.5f);  // a sound object switched on again: nothing new
    audio.startLoop(4, "wind", 0.3f);
    audio.startLoop(4, "alarm", 0.9f);
    audio.stopLoop(4);
    audio.stopLoop(4);  // nothing left to stop
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "0.000 play wind source 4 volume 0.50 gain 0.50 loop",
                              "1.000 gain wind source 4 volume 0.30 gain 0.30 loop",
                              "1.000 stop wind source 4 volume 0.30 gain 0.30 loop",
                              "1.000 play alarm source 4 volume 0.90 gain 0.90 loop",
                              "1.000 stop alarm source 4 volume 0.90 gain 0.90 loop",
                          }));
}

// Decision: with no listener sounds are still sent, at gain 0 and marked muted, so that a loop
// started in the dark is heard when the listener comes back, and scripts still see what played.
TEST_F(HeadlessAudio, WithoutAListenerEverythingRunsMuted) {
    audio.setListenerActive(false);
    audio.playOnce(1, "beep", 0.5f);
    audio.startLoop(2, "wind", 0.6f);
    audio.update(0.1);
    audio.setListenerActive(true);
    audio.update(1.0);  // the beep is over by now
    audio.setListenerActive(false);
    audio.setListenerActive(false);  // no change, nothing sent
    EXPECT_FALSE(audio.listenerActive());
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "0.000 play beep source 1 volume 0.50 gain 0.00 muted",
                              "0.000 play wind source 2 volume 0.60 gain 0.00 loop muted",
                              "0.100 gain beep source 1 volume 0.50 gain 0.50",
                              "0.100 gain wind source 2 volume 0.60 gain 0.60 loop",
                              "1.000 gain wind source 2 volume 0.60 gain 0.00 loop muted",
                          }));
}

TEST_F(HeadlessAudio, MasterAndSourceVolumesMultiplyAndAreClamped) {
    audio.setMasterVolume(0.5f);
    audio.startLoop(1, "hum", 0.8f);
    audio.startLoop(2, "wind", 1.0f);
    audio.setSourceVolume(1, 0.2f);
    audio.setSourceVolume(9, 0.7f);  // a source with nothing playing: nothing to change
    audio.setMasterVolume(1.0f);
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "0.000 play hum source 1 volume 0.80 gain 0.40 loop",
                              "0.000 play wind source 2 volume 1.00 gain 0.50 loop",
                              "0.000 gain hum source 1 volume 0.20 gain 0.10 loop",
                              "0.000 gain hum source 1 volume 0.20 gain 0.20 loop",
                              "0.000 gain wind source 2 volume 1.00 gain 1.00 loop",
                          }));

    const struct {
        float asked, used;
    } volumes[] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {2.5f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
    for (const auto& v : volumes) {
        recorder.clear();
        audio.playOnce(3, "click", v.asked);
        ASSERT_EQ(recorder.events().size(), 1u);
        EXPECT_FLOAT_EQ(recorder.events()[0].volume, v.used) << "asked " << v.asked;
        audio.setMasterVolume(v.asked);
        EXPECT_FLOAT_EQ(audio.masterVolume(), v.used) << "asked " << v.asked;
        audio.setMasterVolume(1.0f);
    }
}

TEST_F(HeadlessAudio, AnUnknownClipIsLoggedOnceAndPlaysNothing) {
    audio.startLoop(5, "hum");
    recorder.clear();
    log::Capture capture;
    EXPECT_FALSE(audio.playOnce(5, "door_squeak"));
    EXPECT_FALSE(audio.playOnce(6, "door_squeak"));
    EXPECT_FALSE(audio.startLoop(5, "door_squeak"));  // the source keeps the loop it had
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(audio.isLooping(5));
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("no clip named 'door_squeak'"), std::string::npos) << capture.lines()[0];
    EXPECT_FALSE(audio.playOnce(5, "Hum"));
    EXPECT_EQ(capture.lines().size(), 2u);  // another name is another report
}

TEST_F(HeadlessAudio, StopAllEndsEveryVoiceAndStopSourceOnlyThatSourcesOnes) {
    audio.startLoop(1, "music");
    audio.playOnce(1, "explosion");
    audio.startLoop(2, "hum");
    audio.playOnce(3, "scream");
    audio.playOnce(3, "click");
    audio.update(0.5);  // the click is over; the rest still sound
    audio.stopSource(1);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPlaying(2));
    EXPECT_TRUE(audio.isPlaying(3));
    audio.stopAll();
    for (SourceId source : {1, 2, 3}) EXPECT_FALSE(audio.isPlaying(source)) << source;
    EXPECT_EQ(audio.activeVoiceCount(), 0);
    std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
              (std::vector<std::string>{
                  "0.500 stop music source 1 volume 1.00 gain 1.00 loop",
                  "0.500 stop explosion source 1 volume 1.00 gain 1.00",
                  "0.500 stop hum source 2 volume 1.00 gain 1.00 loop",
                  "0.500 stop scream source 3 volume 1.00 gain 1.00",
              }));
}

}  // namespace
}  // namespace mc
