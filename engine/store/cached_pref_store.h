#pragma once
// The store itself: every value lives in a map in memory; what changed since the last commit is
// remembered in order and handed to the database, if there is one, when the frame ends.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/store/pref_database.h"
#include "engine/store/pref_store.h"
#include "engine/store/pref_value.h"

namespace mc {

class CachedPrefStore final : public PrefStore {
public:
    // Without a database the store lives in memory only; `rows` are the values it starts from.
    explicit CachedPrefStore(std::unique_ptr<PrefDatabase> database = nullptr,
                             const std::vector<PrefDatabase::Row>& rows = {});

    int32_t getInt(std::string_view key, int32_t defaultValue) const override;
    float getFloat(std::string_view key, float defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void deleteAll() override;
    std::vector<PrefEntry> entries() const override;
    bool commitFrame() override;
    void checkpoint() override;
    uint64_t transactionCount() const override;
    std::vector<StoreProblem> takeProblems() override;
    void reportProblem(StoreProblem problem) override;
    std::vector<std::string> droppedKeys() const override { return droppedKeys_; }
    void setDroppedKeys(std::vector<std::string> keys) { droppedKeys_ = std::move(keys); }

    // Null for a memory-only store. Tests and benchmarks reach the disk side through it.
    PrefDatabase* database() const { return database_.get(); }
    bool hasPendingChanges() const { return deleteAllPending_ || !dirty_.empty(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct Entry {
        PrefValue value;
        bool dirty = false;
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    const PrefValue* find(std::string_view key) const;
    void set(std::string_view key, PrefValue value);
    void logFailure(const std::string& cause);

    Map values_;
    // Changed entries in the order they first changed. Pointers into an unordered_map stay valid
    // while it grows; deleteAll() clears both together.
    std::vector<Map::value_type*> dirty_;
    std::vector<PrefDatabase::RowRef> rowsToWrite_;
    bool deleteAllPending_ = false;
    // Failed commits by cause. A cause is logged the first time and then at 10, 100, 1000, ...
    // times, so two games sharing a folder (each commit now failing, now not) cannot flood the log.
    std::unordered_map<std::string, uint64_t> failures_;
    std::unordered_set<std::string> recoveries_;  // causes whose clearing has been logged
    std::string lastFailure_;                     // the cause of the last commit, when it failed
    std::vector<StoreProblem> problems_;
    uint32_t reported_ = 0;  // a bit per StoreProblem ever reported: each is told once a run
    std::vector<std::string> droppedKeys_;
    uint64_t transactions_ = 0;
    std::unique_ptr<PrefDatabase> database_;
};

}  // namespace mc
