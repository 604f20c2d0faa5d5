/*
 * Passes display requests straight to the platform window and reads sizes, vsync and mode back
 * from it on every call, so no copy here can go stale. The window is held by reference and must
 * outlive this object. Web addresses take their own path: a check, then the launcher, with the
 * outcome logged.
 */
#include "engine/platform/app_services.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/window.h"

namespace mc {

WindowAppServices::WindowAppServices(Window& window, Launcher launcher)
    : window_(window), launcher_(std::move(launcher)) {}

bool WindowAppServices::openUrl(const std::string& url) {
    if (!isOpenableWebAddress(url)) {
        log::warning("refused to open '" + escapedWebAddress(url) +
                     "': only plain http and https addresses are opened");
        return false;
    }
    // The address is one argv element and the default launcher runs no shell, so characters such
    // as & or ; stay literal. With that launcher, started means the program was executed, not that
    // a page opened.
    SpawnResult r = launcher_({"xdg-open", url});
    if (!r.started) {
        log::warning("could not open " + url + ": " + r.error);
        return false;
    }
    log::info("opened " + url);
    return true;
}

void WindowAppServices::setQualityLevel(int level) {
    // 0 becomes 1 and 7 becomes 3, so readers of the level need no range check.
    int clamped = std::clamp(level, 1, 3);
    if (clamped != level)
        log::warning("quality level " + std::to_string(level) + " clamped to " + std::to_string(clamped));
    quality_ = clamped;
}

DisplaySize WindowAppServices::displaySize() const { return {window_.displayWidth(), window_.displayHeight()}; }

DisplaySize WindowAppServices::resolution() const { return {window_.pixelWidth(), window_.pixelHeight()}; }

void WindowAppServices::setResolution(int width, int height, bool fullscreen) {
    window_.setResolution(width, height, fullscreen);
}

void WindowAppServices::setVSync(bool on) { window_.setVSync(on); }

bool WindowAppServices::vsync() const { return window_.vsync(); }

void WindowAppServices::setWindowMode(WindowMode mode, int width, int height) {
    switch (mode) {
        case WindowMode::Windowed:
            // Both sizes must be positive; 1280 by 0 only leaves fullscreen.
            if (width > 0 && height > 0)
                window_.setResolution(width, height, false);
            else
                window_.setFullscreen(false);
            break;
        case WindowMode::Borderless:
            window_.setFullscreen(true);
            break;
        case WindowMode::Fullscreen:
            // Each side falls back separately: 1920 by 0 on a 2560 by 1440 display asks for 1920
            // by 1440.
            window_.setResolution(width > 0 ? width : window_.displayWidth(),
                                  height > 0 ? height : window_.displayHeight(), true);
            break;
    }
}

WindowMode WindowAppServices::windowMode() const {
    switch (window_.fullscreenKind()) {
        case 1:
            return WindowMode::Borderless;
        case 2:
            return WindowMode::Fullscreen;
        default:
            return WindowMode::Windowed;
    }
}

std::vector<DisplaySize> WindowAppServices::displayModes() const {
    std::vector<DisplaySize> modes;
    for (auto [w, h] : window_.displayModes()) modes.push_back({w, h});
    return choosableSizes(displaySize(), modes);
}

}  // namespace mc
