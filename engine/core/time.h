#pragma once
// Game time. Scaled time drives play, routines and fixed steps; unscaled time is the frame itself.
namespace mc {

struct Time {
    static constexpr float kFixedStep = 0.02f;
    // Clamp for windowed frames, so a stall does not become a long physics catch-up.
    static constexpr float kMaxFrameSeconds = 0.1f;

    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0.0f;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0.0f;  // real (or headless 1/60) seconds of this frame
    static inline double time = 0.0;               // scaled seconds since the game started
    static inline double unscaledTime = 0.0;
    static inline long long frameCount = 0;

    static void reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = 0.0;
        frameCount = 0;
    }
};

}  // namespace mc
