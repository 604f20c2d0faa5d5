#pragma once
// The application services of a windowed run, on the platform Window. Headless runs use
// HeadlessAppServices from engine/core instead and never reach this file's code.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/platform/process.h"

namespace mc {

class Window;

class WindowAppServices : public AppServices {
public:
    // How a checked address is handed to the system; tests replace it to see what would run.
    using Launcher = std::function<SpawnResult(const std::vector<std::string>& argv)>;

    explicit WindowAppServices(Window& window, Launcher launcher = spawnDetached);

    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    // Hands an http(s) address to xdg-open; anything else is refused with a log line.
    bool openUrl(const std::string& url) override;
    // 1 (fastest) .. 3 (best); the renderer reads it each frame. Out-of-range values are clamped.
    int qualityLevel() const override { return quality_; }
    void setQualityLevel(int level) override;
    DisplaySize displaySize() const override;
    DisplaySize resolution() const override;
    void setResolution(int width, int height, bool fullscreen) override;
    // Frames per second the loop aims for when vsync is off; 0 or less means unlimited.
    void setTargetFrameRate(int fps) override { targetFps_ = fps; }
    int targetFrameRate() const override { return targetFps_; }
    void setVSync(bool on) override;
    bool vsync() const override;
    void setWindowMode(WindowMode mode, int width, int height) override;
    WindowMode windowMode() const override;
    std::vector<DisplaySize> displayModes() const override;

private:
    Window& window_;
    Launcher launcher_;
    bool quit_ = false;
    int quality_ = 2;
    int targetFps_ = 0;
};

}  // namespace mc
