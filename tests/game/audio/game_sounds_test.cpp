// Every clip of the game must be safe to play (finite, in range, audible, of a sensible length), join
// end to start when it is a loop, start and end in silence when it is not, and sound like its kind.
#include "game/audio/game_sounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/clip_library.h"

namespace mc {
namespace {

constexpr double kRate = ClipLibrary::kSampleRate;

// Before the table of clips below is read: the game registers its sounds as it starts.
const bool kRegistered = (registerGameSounds(), true);

float rmsOf(const std::vector<float>& s, size_t begin, size_t end) {
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
    return end > begin ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin))) : 0.0f;
}

float peakOf(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

double peakSeconds(const std::vector<float>& s) {
    auto loudest = std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    return static_cast<double>(loudest - s.begin()) / kRate;
}

// The frequency of a sine with the same ratio of slope to level: for a sine of f Hz the sample
// differences have an RMS of 2·sin(π f / rate) times its own. A rough "how high does it sound".
double brightnessHz(const std::vector<float>& s) {
    double level = 0.0, slope = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        level += static_cast<double>(s[i]) * s[i];
        slope += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    return kRate / std::numbers::pi * std::asin(std::min(1.0, std::sqrt(slope / level) / 2.0));
}

float percentile(std::vector<float> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

std::vector<float> synthesised(const std::string& name) {
    auto made = ClipLibrary::synthesise(name);
    EXPECT_TRUE(made.has_value()) << name;
    return made ? made->samples : std::vector<float>{};
}

TEST(ClipLibrary, HasEveryClipTheGameAsksForAndNothingForAnUnknownName) {
    const char* wanted[] = {"click",         "beep",         "keypad",           "door_open",      "door_close",
                            "door_locked",   "safe_open",    "pickup",           "shot_pistol",    "shot_smg",
                            "shot_revolver", "shot_shotgun", "shot_rifle",       "shot_lmg",       "empty_click",
                            "reload",        "equip",        "footstep_asphalt", "footstep_water", "hum",
                            "heartbeat",     "zombie_growl", "zombie_attack",    "zombie_death",   "bite",
                            "player_hurt",   "explosion",    "grenade_throw",    "music_menu",     "music_tension",
                            "music_ending",  "alarm",        "scream",           "water_drip",     "wind"};
    auto library = ClipLibrary::builtIn();
    for (const char* name : wanted) {
        EXPECT_TRUE(library->contains(name)) << name;
        EXPECT_NE(std::find(library->names().begin(), library->names().end(), name), library->names().end()) << name;
    }
    EXPECT_EQ(library->names().size(), std::size(wanted));
    EXPECT_EQ(library->find("Click"), nullptr);  // names are exact
    EXPECT_EQ(library->find("no_such_clip"), nullptr);
    EXPECT_FALSE(ClipLibrary::synthesise("no_such_clip").has_value());
}

class BuiltInClip : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltInClip, IsFiniteInRangeAudibleAndOfASensibleLength) {
    const std::string& name = GetParam();
    std::vector<float> s = synthesised(name);
    ASSERT_FALSE(s.empty());
    for (size_t i = 0; i < s.size(); ++i) {
        ASSERT_TRUE(std::isfinite(s[i])) << "sample " << i;
        ASSERT_LE(std::abs(s[i]), 1.0f) << "sample " << i;
    }
    EXPECT_GT(peakOf(s), 0.1f);
    EXPECT_GT(rmsOf(s, 0, s.size()), 0.01f);
    double seconds = static_cast<double>(s.size()) / kRate;
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, 12.0);

    // The library holds these samples, quantised (it builds its clips on several threads).
    const AudioClip* clip = ClipLibrary::builtIn()->find(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, ClipLibrary::kSampleRate);
    EXPECT_EQ(clip->loopable, ClipLibrary::synthesise(name)->loopable);
    ASSERT_EQ(clip->samples.size(), s.size());
    for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR(clip->samples[i] / 32767.0f, s[i], 1.0f / 32767.0f) << i;
}

TEST_P(BuiltInClip, LoopsJoinEndToStartAndOneShotsStartAndEndInSilence) {
    const std::string& name = GetParam();
    auto made = ClipLibrary::synthesise(name);
    ASSERT_TRUE(made.has_value());
    const std::vector<float>& s = made->samples;
    size_t n = s.size();
    if (!made->loopable) {
        EXPECT_LT(std::abs(s.front()), 1e-3f);
        EXPECT_LT(std::abs(s.back()), 1e-3f);
        return;
    }
    // Across the join the wave bends no more sharply than it does inside: the bend (second
    // difference) at the last and first sample against the 99.9th percentile of all bends.
    std::vector<float> bends;
    for (size_t i = 2; i < n; ++i) bends.push_back(std::abs(s[i] - 2.0f * s[i - 1] + s[i - 2]));
    float usual = percentile(bends, 0.999) + 1e-4f;
    EXPECT_LE(std::abs(s[0] - 2.0f * s[n - 1] + s[n - 2]), usual);
    EXPECT_LE(std::abs(s[1] - 2.0f * s[0] + s[n - 1]), usual);
    // And it is as loud just before the join as just after it (no beat starts right on the join).
    size_t window = static_cast<size_t>(0.01 * kRate);
    float before = rmsOf(s, n - window, n), after = rmsOf(s, 0, window);
    EXPECT_LE(std::abs(before - after), 0.5f * std::max(before, after) + 0.01f) << before << " vs " << after;
}

INSTANTIATE_TEST_SUITE_P(AllBuiltIn, BuiltInClip, ::testing::ValuesIn(ClipLibrary::builtIn()->names()),
                         [](const auto& info) { return info.param; });

TEST(ClipLibrary, LoopsAreTheSoundsThatRunWhileSomethingIsOn) {
    const char* loops[] = {"hum",          "heartbeat", "music_menu", "music_tension",
                           "music_ending", "alarm",     "water_drip", "wind"};
    auto library = ClipLibrary::builtIn();
    for (const std::string& name : library->names()) {
        bool expected = std::find(std::begin(loops), std::end(loops), name) != std::end(loops);
        EXPECT_EQ(library->find(name)->loopable, expected) << name;
    }
}

// Kinds of sound, told apart by how high they sound and when they are loudest.
struct Character {
    const char* kind;
    std::vector<std::string> names;
    double minBrightnessHz, maxBrightnessHz;
    double latestPeakSeconds;  // 0: any time
};

TEST(ClipLibrary, EachClipSoundsLikeItsKind) {
    const Character kinds[] = {
        {"low drone or bed", {"hum", "heartbeat", "music_menu", "music_tension", "music_ending"}, 20.0, 400.0, 0.0},
        {"tone", {"beep", "keypad", "alarm", "pickup"}, 500.0, 2500.0, 0.0},
        {"gunshot",
         {"shot_pistol", "shot_smg", "shot_revolver", "shot_rifle", "shot_lmg", "shot_shotgun"},
         700.0,
         6000.0,
         0.12},
        {"click", {"click", "empty_click"}, 1500.0, 6000.0, 0.03},
        {"footstep", {"footstep_asphalt", "footstep_water"}, 500.0, 4000.0, 0.02},
        {"voice", {"zombie_growl", "zombie_attack", "zombie_death", "player_hurt", "scream"}, 300.0, 2500.0, 0.0},
        {"explosion", {"explosion"}, 300.0, 3000.0, 0.5},
        {"wind", {"wind"}, 200.0, 2000.0, 0.0},
    };
    for (const Character& kind : kinds) {
        for (const std::string& name : kind.names) {
            std::vector<float> s = synthesised(name);
            ASSERT_FALSE(s.empty());
            double hz = brightnessHz(s);
            EXPECT_GE(hz, kind.minBrightnessHz) << name << " as a " << kind.kind;
            EXPECT_LE(hz, kind.maxBrightnessHz) << name << " as a " << kind.kind;
            if (kind.latestPeakSeconds > 0.0) {
                EXPECT_LE(peakSeconds(s), kind.latestPeakSeconds) << name << " should hit at once, as a " << kind.kind;
            }
        }
    }
    // Relative character within families.
    EXPECT_LT(brightnessHz(synthesised("explosion")), brightnessHz(synthesised("shot_pistol")));
    EXPECT_LT(brightnessHz(synthesised("shot_shotgun")), brightnessHz(synthesised("shot_smg")));
    EXPECT_LT(brightnessHz(synthesised("zombie_growl")), brightnessHz(synthesised("scream")));
    EXPECT_GT(synthesised("explosion").size(), synthesised("shot_shotgun").size());
}

// Counts the beats of a clip: rises of its loudness, over windows of the given length, through a
// third of its loudest.
int countBeats(const std::vector<float>& s, double windowSeconds) {
    size_t window = static_cast<size_t>(windowSeconds * kRate);
    std::vector<float> loudness;
    for (size_t i = 0; i + window <= s.size(); i += window) loudness.push_back(rmsOf(s, i, i + window));
    float threshold = *std::max_element(loudness.begin(), loudness.end()) / 3.0f;
    int beats = 0;
    for (size_t i = 1; i < loudness.size(); ++i) beats += loudness[i] >= threshold && loudness[i - 1] < threshold;
    return beats + (loudness[0] >= threshold);
}

TEST(ClipLibrary, RhythmicClipsHaveTheirBeats) {
    EXPECT_EQ(countBeats(synthesised("heartbeat"), 0.01), 2);     // lub, dub
    EXPECT_EQ(countBeats(synthesised("door_locked"), 0.01), 3);   // the handle meets the bolt three times
    EXPECT_EQ(countBeats(synthesised("empty_click"), 0.003), 2);  // trigger, hammer
}

TEST(AudioClip, QuantisesWithClampingAndSilencesWhatIsNotANumber) {
    std::vector<int16_t> pcm = toPcm16({0.0f, 1.0f, -1.0f, 0.5f, 3.0f, -7.0f, NAN, INFINITY});
    EXPECT_EQ(pcm, (std::vector<int16_t>{0, 32767, -32767, 16384, 32767, -32767, 0, 0}));
}

TEST(AudioClip, WritesAMonoWaveFileOfItsSamples) {
    AudioClip clip;
    clip.name = "ramp";
    clip.sampleRate = 22050;
    clip.samples = {0, 1000, -1000, 32767, -32768};
    std::string path =
        (std::filesystem::temp_directory_path() / ("mc_audio_test_" + std::to_string(::getpid()) + ".wav")).string();
    ASSERT_TRUE(writeWavFile(clip, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    ASSERT_EQ(bytes.size(), 44u + 2 * clip.samples.size());
    auto u32 = [&](size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
    };
    auto u16 = [&](size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 44100u);  // bytes per second
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(u32(40), 2 * clip.samples.size());
    for (size_t i = 0; i < clip.samples.size(); ++i) EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * i)), clip.samples[i]);

    EXPECT_FALSE(writeWavFile(clip, "/nonexistent-folder/x.wav"));
}

}  // namespace
}  // namespace mc
