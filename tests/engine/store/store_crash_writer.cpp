// store_crash_writer DB_PATH
// Writes frame after frame until it is killed: each frame sets 75 keys (ints and floats) all to
// the frame number and commits. It carries on from the frame found in the store, so a test can
// kill it, inspect the file and start it again.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/pref_store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DB_PATH\n", argv[0]);
        return 2;
    }
    mc::StoreOpenResult opened = mc::openPrefStore(argv[1]);
    if (!opened.persistent) return 1;
    mc::PrefStore& store = *opened.store;

    constexpr int keyCount = 75;
    std::vector<std::string> keys;
    for (int i = 0; i < keyCount; ++i) keys.push_back((i % 3 == 0 ? "float" : "int") + std::to_string(i));

    int32_t frame = store.getInt(keys[1], 0);
    for (;;) {
        ++frame;
        for (int i = 0; i < keyCount; ++i) {
            if (i % 3 == 0) {
                store.setFloat(keys[i], static_cast<float>(frame));
            } else {
                store.setInt(keys[i], frame);
            }
        }
        if (!store.commitFrame()) return 1;
    }
}
