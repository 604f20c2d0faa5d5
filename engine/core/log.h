#pragma once
// The device log. Lines the game writes for diagnostics go here word for word; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mc::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warning(std::string_view line) { write(Level::Warning, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

// Lines also go to stderr unless quiet; headless runs and tests keep the output readable this way.
void setEchoToStderr(bool echo);

// Every line written while a Capture lives is kept in order (for tests and the script driver).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    friend void write(Level, std::string_view);
    std::vector<std::string> lines_;
    Capture* previous_;
};

}  // namespace mc::log
