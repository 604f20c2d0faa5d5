#pragma once
// The preference store: 32-bit integers and floats under case-sensitive keys.
//
// Reads and writes go to a cache in memory. A write that changes nothing costs a map lookup and
// no disk work. What changed since the last commitFrame() is written to disk in one transaction
// when the frame ends. The disk side is optional: a memory-only store is what tests use.
//
// A key holds one type at a time; reading it as the other type yields the default, as a key that
// was never written does.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/pref_value.h"

namespace mc {

// What a player should be told about saving, once each; the game says it in its own words.
enum class StoreProblem {
    CannotSave,     // the stored values are read, but the disk is full or the folder read-only
    CannotOpen,     // nothing stored could be used: play starts from the defaults, nothing is saved
    StartedFresh,   // the stored file was damaged and has been moved aside
    RecentLost,     // the last changes before the game closed could not be recovered
    SavingFailed,   // a save during play failed; the store keeps retrying
    ValuesDropped,  // some stored rows could not be read (droppedKeys() names them); the rest is kept
    PartlyKept,     // the stored file was damaged and moved aside; what it still held was carried over
};

struct PrefEntry {
    std::string key;
    PrefValue value;
    bool operator==(const PrefEntry&) const = default;
};

class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual int32_t getInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void deleteAll() = 0;
    // Everything stored, sorted by key (a recorded session keeps the store it started from).
    virtual std::vector<PrefEntry> entries() const = 0;

    // Writes this frame's changes in one transaction. A failed write is logged once; the cache
    // keeps the values and play goes on. Returns false when nothing reached the disk although
    // something had changed.
    virtual bool commitFrame() = 0;
    // Folds the write-ahead log into the database; called at calm moments (scene load, quit).
    virtual void checkpoint() = 0;
    // Number of transactions committed so far (benchmarks and tests check "no write").
    virtual uint64_t transactionCount() const = 0;

    // Problems not yet shown to the player, oldest first; each is handed out once.
    virtual std::vector<StoreProblem> takeProblems() = 0;
    virtual void reportProblem(StoreProblem problem) = 0;
    // The keys whose stored rows could not be read when the store opened; they read as unset.
    virtual std::vector<std::string> droppedKeys() const { return {}; }
};

struct StoreOpenResult {
    std::unique_ptr<PrefStore> store;  // never null: falls back to defaults in memory on failure
    std::string movedAsidePath;        // where a damaged database went, empty if none
    bool persistent = false;           // false when the data folder could not be used at all
};

// Opens (or creates) the database at `path`. A row that cannot be read is dropped and logged by
// its key; every other value is kept. A file that cannot be used as our database at all is moved
// aside, never deleted, and the log says where it went; whatever rows can still be read from it
// are carried over into the fresh one, the rest start from the defaults.
StoreOpenResult openPrefStore(const std::string& path);
// A store in memory only, holding `start` to begin with.
std::unique_ptr<PrefStore> makeMemoryPrefStore(const std::vector<PrefEntry>& start = {});

// The application's folder `folderName` under $XDG_DATA_HOME, else under ~/.local/share.
std::string defaultDataDirectory(std::string_view folderName);

}  // namespace mc
