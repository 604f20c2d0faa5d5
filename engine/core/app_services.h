#pragma once
// What the game asks of the application: quit, a web address, display and quality settings.
// The window build implements it on the platform; headless runs use HeadlessAppServices.
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace mc {

struct DisplaySize {
    int width = 0, height = 0;
    bool operator==(const DisplaySize&) const = default;
};

// How the game's window sits on the desktop: a window of its own size, the whole screen without
// changing the display's mode (borderless), or the display switched to the game's resolution.
enum class WindowMode { Windowed, Borderless, Fullscreen };

// The player's volume sliders: the master volume and the three channels under it.
enum class VolumeChannel { Master, Effects, Music, Voice, Count };

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    // Only http and https addresses are opened; anything else is refused with a log line.
    virtual bool openUrl(const std::string& url) = 0;
    virtual int qualityLevel() const = 0;
    virtual void setQualityLevel(int level) = 0;
    virtual DisplaySize displaySize() const = 0;
    virtual DisplaySize resolution() const = 0;
    virtual void setResolution(int width, int height, bool fullscreen) = 0;
    virtual void setTargetFrameRate(int fps) = 0;
    virtual int targetFrameRate() const = 0;
    virtual void setVSync(bool on) = 0;
    virtual bool vsync() const = 0;
    // Windowed: the window becomes width x height; borderless ignores the size; full screen
    // switches the display to the mode closest to it.
    virtual void setWindowMode(WindowMode mode, int width, int height) = 0;
    virtual WindowMode windowMode() const = 0;
    // The sizes the player may choose: the display's own modes, and for a window the common sizes
    // that fit on the display; largest first, each once.
    virtual std::vector<DisplaySize> displayModes() const = 0;

    // 0..1 (clamped); the sound system listens (GameApp connects them), so a change is heard at once.
    void setVolume(VolumeChannel channel, float volume);
    float volume(VolumeChannel channel) const { return volumes_[static_cast<size_t>(channel)]; }
    void setVolumeListener(std::function<void(VolumeChannel, float)> listener);

    // The 3D view drawn at this percent of the window (50 to 100) and scaled up sharpened, the UI
    // always at full size; 0 (kDynamicRenderScale) changes it from frame to frame to hold the
    // frame-time target (the target frame rate, 60 when unlimited). Other values are clamped.
    static constexpr int kDynamicRenderScale = 0;
    int renderScalePercent() const { return renderScalePercent_; }
    void setRenderScalePercent(int percent) {
        renderScalePercent_ = percent == kDynamicRenderScale ? percent : std::clamp(percent, 50, 100);
    }

private:
    std::array<float, static_cast<size_t>(VolumeChannel::Count)> volumes_{1.0f, 1.0f, 1.0f, 1.0f};
    std::function<void(VolumeChannel, float)> volumeListener_;
    int renderScalePercent_ = 100;
};

// The common window sizes from 800 x 600 to 3840 x 2160 that fit in `display`, with the display's
// own `modes`, largest first and each once.
std::vector<DisplaySize> choosableSizes(DisplaySize display, const std::vector<DisplaySize>& modes);

// True for an address the game may hand to the system's opener: http or https, a host, valid
// UTF-8 without whitespace, control characters, or the invisible and direction-changing
// characters that make an address read as another (no-break and zero-width spaces, line and
// paragraph separators, right-to-left overrides and isolates, byte-order marks, tag characters).
bool isOpenableWebAddress(const std::string& url);
// The address as it may be written to a log: printable ASCII as it is, every other byte as \xNN,
// so a refused address can never carry escape sequences to a terminal or forge a log line.
std::string escapedWebAddress(const std::string& url);

// No window: remembers what was asked so that runs and tests can check it.
class HeadlessAppServices : public AppServices {
public:
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    bool openUrl(const std::string& url) override;
    int qualityLevel() const override { return quality_; }
    void setQualityLevel(int level) override { quality_ = level; }
    DisplaySize displaySize() const override { return display_; }
    DisplaySize resolution() const override { return resolution_; }
    void setResolution(int width, int height, bool fullscreen) override {
        resolution_ = {width, height};
        fullscreen_ = fullscreen;
    }
    void setTargetFrameRate(int fps) override { fps_ = fps; }
    int targetFrameRate() const override { return fps_; }
    void setVSync(bool on) override { vsync_ = on; }
    bool vsync() const override { return vsync_; }
    void setWindowMode(WindowMode mode, int width, int height) override;
    WindowMode windowMode() const override { return mode_; }
    std::vector<DisplaySize> displayModes() const override { return choosableSizes(display_, {display_}); }

    std::string lastOpenedUrl;
    bool fullscreen() const { return fullscreen_; }

private:
    bool quit_ = false;
    int quality_ = 2;
    DisplaySize display_{1920, 1080};
    DisplaySize resolution_{1280, 720};
    bool fullscreen_ = false;
    int fps_ = -1;
    bool vsync_ = true;
    WindowMode mode_ = WindowMode::Windowed;
};

}  // namespace mc
