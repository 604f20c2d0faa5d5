/*
 * Sends each line to the live captures, then to stderr if echo is on.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace mc::log {
namespace {
bool gEcho = true;
Capture* gCapture = nullptr;
}  // namespace

void setEchoToStderr(bool echo) { gEcho = echo; }

void write(Level level, std::string_view line) {
    // Captures form a chain through previous_, so nested ones all receive the line.
    for (Capture* c = gCapture; c; c = c->previous_) c->lines_.emplace_back(line);
    if (!gEcho) return;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Capture::Capture() : previous_(gCapture) { gCapture = this; }
// Captures must end in reverse order of creation, or gCapture would point at a dead one.
Capture::~Capture() { gCapture = previous_; }

bool Capture::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace mc::log
