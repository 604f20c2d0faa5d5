#pragma once
// How the local stand-in behaves. The app fills it from its command line; the defaults give a
// service that loads in a second and plays a five-second video that cannot be skipped.
#include <string>
#include <vector>

namespace mc {

struct AdSettings {
    static constexpr const char* kDefaultRewardedUnitId = "mc-rewarded-main";

    // Units the stand-in fills; a load of any other identifier fails.
    std::vector<std::string> rewardedUnitIds{kDefaultRewardedUnitId};
    // Real (unscaled) seconds from a load request to its answer, so a paused game still loads.
    float loadDelaySeconds = 1.0f;
    // The failure switch: every load fails after its delay with this message.
    bool failLoads = false;
    std::string failureMessage = "No fill.";
    float videoSeconds = 5.0f;
    bool skippable = false;  // the close button can be pressed at once
    double rewardAmount = 10.0;
    std::string rewardType = "Reward";
    int64_t paidValueMicros = 12000;
    std::string paidCurrencyCode = "USD";
    // Whether the game's option to pause while a video is on screen takes effect here: when it
    // does, game time stands still until the video closes.
    bool honourPauseOption = false;
};

// Reads one command-line option of the ad service into `settings`:
//   --ad-load-delay SECONDS   --ad-fail [MESSAGE]   --ad-video-seconds SECONDS   --ad-skippable
//   --ad-unit ID (adds a unit the stand-in fills)   --ad-pause (honour the pause option)
// `value` is the argument after the option ("" when there is none). Returns how many of
// (option, value) it used: 0 when the option is not an ad option, -1 with `error` set on a bad value.
int readAdOption(AdSettings& settings, const std::string& option, const std::string& value, std::string& error);

}  // namespace mc
