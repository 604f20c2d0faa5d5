// What the audio system sends to its backend, read back from the recording backend: plays, loops
// and stops in order with their volumes, the listener muting everything, unknown clips.
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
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

namespace mc {
namespace {

// Fall-off: full within minDistance (2 m), then minDistance / distance, fading out over the last
// quarter before maxDistance (40 m); the side the source is on, seen from the listener's right.
TEST(PlacedLevel, FallsOffWithDistanceAndPansToTheSourcesSide) {
    const struct {
        Vec3 at;
        float gain, pan;
    } cases[] = {
        {{0, 0, 1}, 1.0f, 0.0f},               // ahead, within the near distance
        {{0, 0, 4}, 0.5f, 0.0f},               // twice the near distance: half
        {{0, 0, -8}, 0.25f, 0.0f},             // behind: the same, centred
        {{3, 0, 0}, 2.0f / 3.0f, 1.0f},        // to the right
        {{-26, 0, 0}, 2.0f / 26.0f, -1.0f},    // far to the left
        {{0, 0, 35}, 2.0f / 35.0f * 0.5f, 0},  // halfway through the fade
        {{0, 0, 45}, 0.0f, 0.0f},              // beyond the far distance
        {{1, 0, 0}, 1.0f, 0.5f},               // close by: only partly to one side
    };
    for (const auto& c : cases) {
        PlacedLevel level = placedLevel({c.at, 2.0f, 40.0f}, {0, 0, 0}, {1, 0, 0});
        EXPECT_NEAR(level.gain, c.gain, 1e-4f) << c.at.x << "," << c.at.z;
        if (level.gain > 0.0f) {
            EXPECT_NEAR(level.pan, c.pan, 1e-4f) << c.at.x << "," << c.at.z;
        }
    }
    // The listener turned half round: what was on the right is on the left.
    EXPECT_NEAR(placedLevel({{3, 0, 0}}, {0, 0, 0}, {-1, 0, 0}).pan, -1.0f, 1e-4f);
    EXPECT_EQ(placedLevel({{NAN, 0, 0}}, {0, 0, 0}, {1, 0, 0}).gain, 0.0f);
}

TEST_F(HeadlessAudio, APlacedSourceIsHeardFromWhereItStandsAsItMoves) {
    audio.setListenerPose({10, 0, 0}, {0, 0, -1});  // facing -X: +Z is on the left
    audio.placeSource(1, {{10, 0, 4}});
    audio.startLoop(1, "hum", 0.8f);
    audio.playOnce(2, "click");  // never placed: as it is
    audio.update(0.1);
    audio.placeSource(1, {{10, 0, 4.001f}});  // too little to hear: nothing sent
    audio.update(0.2);
    audio.placeSource(1, {{18, 0, 0}});
    audio.update(0.3);
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "0.000 play hum source 1 volume 0.80 gain 0.40 pan -1.00 loop",
                              "0.000 play click source 2 volume 1.00 gain 1.00",
                              "0.300 gain hum source 1 volume 0.80 gain 0.20 loop",
                          }));
    // Once the source is silent its placement goes; a new sound of it is not placed until it is again.
    audio.stopSource(1);
    audio.update(0.4);
    recorder.clear();
    audio.playOnce(1, "beep");
    EXPECT_EQ(recorded(), (std::vector<std::string>{"0.400 play beep source 1 volume 1.00 gain 1.00"}));
}

TEST_F(HeadlessAudio, OnlyTheNearestFewVoicesOfAClipAreHeard) {
    audio.setListenerPose({0, 0, 0}, {1, 0, 0});
    const int count = AudioSystem::kVoicesPerClip + 2;
    for (int i = 0; i < count; ++i) {
        audio.placeSource(10 + i, {{0, 0, 3.0f + static_cast<float>(i)}});
        audio.startLoop(10 + i, "wind");
    }
    audio.startLoop(99, "hum");  // another clip has voices of its own
    audio.update(0.0);
    auto heard = [&] {
        std::vector<int> sources;
        std::map<SourceId, float> gains;
        for (const AudioEvent& e : recorder.events())
            gains[e.source] = e.kind == AudioEvent::Kind::Stop ? 0.0f : e.gain;
        for (auto [source, gain] : gains)
            if (gain > 0.0f) sources.push_back(static_cast<int>(source));
        return sources;
    };
    EXPECT_EQ(heard(), (std::vector<int>{10, 11, 12, 13, 99}));
    // The nearest walks away: the next in line is heard, from where its loop has got to.
    audio.placeSource(10, {{0, 0, 30}});
    audio.update(0.1);
    EXPECT_EQ(heard(), (std::vector<int>{11, 12, 13, 14, 99}));
    audio.stopSource(11);
    EXPECT_EQ(heard(), (std::vector<int>{12, 13, 14, 15, 99}));
    EXPECT_TRUE(audio.isPlaying(10));  // silent, not stopped

    // Sounds that are not placed: the newest win.
    recorder.clear();
    for (int i = 0; i < count; ++i) audio.playOnce(50 + i, "explosion");
    EXPECT_EQ(heard(), (std::vector<int>{52, 53, 54, 55}));
}

}  // namespace
}  // namespace mc
