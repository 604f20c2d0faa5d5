/*
 * Turns one command-line option and the argument after it into AdSettings fields, and tells the
 * caller how many arguments to step over. Times go through readSeconds, which writes its result
 * only after every check has passed, so a bad value leaves the setting as it was.
 */
#include "engine/ads/ad_settings.h"

#include <cmath>
#include <cstdlib>

namespace mc {
namespace {

bool readSeconds(const std::string& option, const std::string& value, float& out, std::string& error) {
    char* end = nullptr;
    // strtof leaves `end` at the first unread character: "2.5" passes, "2.5s" stops at the s and
    // is refused. For an empty value `end` stays null, so the condition below must test for empty
    // before it reads *end.
    float v = value.empty() ? NAN : std::strtof(value.c_str(), &end);
    // An hour is far beyond any ad; more would leave the game waiting for ever.
    if (value.empty() || *end != '\0' || !std::isfinite(v) || v < 0.0f || v > 3600.0f) {
        error = option + " needs a number of seconds from 0 to 3600, not '" + value + "'";
        return false;
    }
    out = v;
    return true;
}

bool isOption(const std::string& s) { return s.rfind("--", 0) == 0; }

}  // namespace

int readAdOption(AdSettings& settings, const std::string& option, const std::string& value, std::string& error) {
    if (option == "--ad-load-delay") return readSeconds(option, value, settings.loadDelaySeconds, error) ? 2 : -1;
    if (option == "--ad-video-seconds") return readSeconds(option, value, settings.videoSeconds, error) ? 2 : -1;
    if (option == "--ad-fail") {
        settings.failLoads = true;
        // The message is optional: in "--ad-fail --ad-pause" the second word is left to be read as
        // an option of its own.
        if (value.empty() || isOption(value)) return 1;
        settings.failureMessage = value;
        return 2;
    }
    if (option == "--ad-skippable") {
        settings.skippable = true;
        return 1;
    }
    if (option == "--ad-pause") {
        settings.honourPauseOption = true;
        return 1;
    }
    if (option == "--ad-unit") {
        if (value.empty() || isOption(value)) {
            error = "--ad-unit needs a unit identifier";
            return -1;
        }
        settings.rewardedUnitIds.push_back(value);
        return 2;
    }
    return 0;
}

}  // namespace mc
