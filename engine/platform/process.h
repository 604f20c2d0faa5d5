#pragma once
// Starting another program without a shell: arguments go to execvp as they are, so nothing in
// them is ever interpreted.
#include <string>
#include <vector>

namespace mc {

struct SpawnResult {
    bool started = false;
    std::string error;  // why not: fork failed, program not found, ...
};

// Starts argv[0] (looked up in PATH) detached from the game: it is not waited for and leaves no
// zombie behind, and it inherits no open file of the game's besides the standard streams. Reports failure to exec (e.g.
// the program is not installed) to the caller.
SpawnResult spawnDetached(const std::vector<std::string>& argv);

}  // namespace mc
