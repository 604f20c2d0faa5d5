#pragma once
// The plain values that pass between the game and the ad service.
#include <cstdint>
#include <string>
#include <vector>

namespace mc {

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// What an impression earned, as the service reports it (micros of the currency: 1e-6 units).
struct AdValue {
    std::string currencyCode;
    int64_t valueMicros = 0;
};

// What a request carries besides the unit: nothing the stand-in needs, kept for the real services.
struct AdRequest {
    std::vector<std::string> keywords;
};

enum class ChildDirectedTreatment { Unspecified, ChildDirected, NotChildDirected };

struct AdRequestConfiguration {
    ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
    std::vector<std::string> testDeviceIds;
};

struct AdInitStatus {
    bool ready = false;
    std::string adapterDescription;
};

enum class AppState { Foreground, Background };
const char* appStateName(AppState state);  // "Foreground" | "Background"

}  // namespace mc
