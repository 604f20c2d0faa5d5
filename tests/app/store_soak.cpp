// store_soak DATA_DIR KEYS: runs the headless game on the menu scene and, every frame, sets KEYS
// stored values "soak0".. to the frame's number, continuing from what is stored, so that the
// game's own end of frame writes them. It runs until it is killed; the crash test kills it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game_app.h"

namespace {
// Enough to make each frame's transaction large; more would only test the machine's memory.
constexpr long kMaxKeys = 10000;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !*argv[1]) {
        std::fprintf(stderr, "usage: store_soak DATA_DIR KEYS\n");
        return 2;
    }
    char* end = nullptr;
    long keyCount = std::strtol(argv[2], &end, 10);
    if (end == argv[2] || *end || keyCount < 1 || keyCount > kMaxKeys) {
        std::fprintf(stderr, "store_soak: KEYS must be a whole number from 1 to %ld, not '%s'\n", kMaxKeys, argv[2]);
        return 2;
    }
    mc::GameOptions options;
    options.headless = true;
    options.dataDir = argv[1];
    mc::GameApp game;
    std::string error;
    if (!game.init(options, error) || !game.loadFirstScene(error)) {
        std::fprintf(stderr, "store_soak: %s\n", error.c_str());
        return 2;
    }
    std::vector<std::string> keys;
    for (long k = 0; k < keyCount; ++k) keys.push_back("soak" + std::to_string(k));
    int32_t value = game.store().getInt(keys[0], 0);
    while (!game.app().quitRequested()) {
        ++value;
        for (const std::string& k : keys) game.store().setInt(k, value);
        game.frame(1.0f / 60.0f);
    }
    game.shutdown();
    return 0;
}
