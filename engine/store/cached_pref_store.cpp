/*
 * Answers preference reads from memory and saves the changes in one database write per commit. A
 * set marks its entry dirty and queues a pointer to it, and a delete of everything empties map and
 * queue and leaves a flag behind. commitFrame turns queue and flag into a write and resets them
 * only once that write succeeds or when there is no database. After a put-off or failed write they
 * stay as they are, so the next commit carries them along with newer changes. Failures also end up
 * as problems that the caller collects with takeProblems.
 */
#include "engine/store/cached_pref_store.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace mc {

// Loaded rows start out clean, so they are not written back until a set changes them. If a key
// occurs twice in rows, the later row wins.
CachedPrefStore::CachedPrefStore(std::unique_ptr<PrefDatabase> database, const std::vector<PrefDatabase::Row>& rows)
    : database_(std::move(database)) {
    values_.reserve(rows.size());
    for (const PrefDatabase::Row& row : rows) values_[row.key].value = row.value;
}

std::vector<PrefEntry> CachedPrefStore::entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, entry] : values_) out.push_back({key, entry.value});
    // The map's iteration order is unspecified; sorting by key makes the listing repeatable.
    std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return out;
}

// The result points into values_ and is dangling after deleteAll. KeyHash is transparent, so the
// lookup needs no temporary std::string.
const PrefValue* CachedPrefStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second.value;
}

// Kinds are not converted: a key stored as a float yields defaultValue here, although hasKey
// reports it.
int32_t CachedPrefStore::getInt(std::string_view key, int32_t defaultValue) const {
    const PrefValue* value = find(key);
    return value && value->kind == PrefKind::Int ? value->asInt() : defaultValue;
}

float CachedPrefStore::getFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = find(key);
    return value && value->kind == PrefKind::Float ? value->asFloat() : defaultValue;
}

bool CachedPrefStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void CachedPrefStore::setInt(std::string_view key, int32_t value) { set(key, PrefValue::ofInt(value)); }

void CachedPrefStore::setFloat(std::string_view key, float value) { set(key, PrefValue::ofFloat(value)); }

// Storing an equal value queues nothing, but a new key is queued whatever its value.
void CachedPrefStore::set(std::string_view key, PrefValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), Entry{value, false}).first;
    } else if (found->second.value == value) {
        return;
    } else {
        found->second.value = value;
    }
    // The flag keeps an entry from being queued twice. Setting 1, 2 and 3 before a commit queues
    // one pointer, and the write picks up 3 at the place of the first change.
    if (!found->second.dirty) {
        found->second.dirty = true;
        dirty_.push_back(&*found);
    }
}

void CachedPrefStore::deleteAll() {
    // Sets made earlier this frame go with the rows; sets made after it are written after the delete.
    values_.clear();
    dirty_.clear();
    // Stays set until a commit succeeds, so a failed delete is tried again together with the sets
    // that followed it.
    deleteAllPending_ = true;
}

// True means nothing is left pending, which includes having had nothing to do; false means the
// changes are still queued. A memory-only store skips the write but still counts a transaction.
bool CachedPrefStore::commitFrame() {
    if (!hasPendingChanges()) return true;
    if (database_) {
        rowsToWrite_.clear();
        for (const Map::value_type* entry : dirty_) rowsToWrite_.push_back({entry->first, entry->second.value});
        std::string error;
        PrefDatabase::WriteResult written = database_->write(deleteAllPending_, rowsToWrite_, error);
        // lastFailure_ is left alone here, so a recovery is still noticed when a later write goes
        // through.
        if (written == PrefDatabase::WriteResult::PutOff) return false;  // kept; written with the next frame's
        if (written == PrefDatabase::WriteResult::Failed) {
            logFailure(error);
            return false;
        }
        if (!lastFailure_.empty()) {
            // Said the first time each kind of failure clears, not at every recovery.
            if (recoveries_.insert(lastFailure_).second)
                log::info("preference store: saving works again; the kept changes are on disk");
            lastFailure_.clear();
        }
        if (std::string error = database_->takeBackgroundError(); !error.empty())
            log::warning("preference store: " + error + "; the log is folded in at the next calm moment instead");
    }
    // The flags are reset through the pointers before the queue is emptied. An entry left dirty
    // but unqueued would be skipped by set and its later changes never written.
    for (Map::value_type* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    deleteAllPending_ = false;
    ++transactions_;
    return true;
}

void CachedPrefStore::logFailure(const std::string& cause) {
    lastFailure_ = cause;
    uint64_t times = ++failures_[cause];
    if (times == 1) {
        log::error("preference store: could not save changes (" + cause +
                   "); they are kept in memory and saving is retried every frame");
    } else {
        // Finds the smallest power of ten not below times: 37 gives 100 and stays quiet, while 100
        // gives 100 and is logged.
        uint64_t power = 10;
        while (power < times) power *= 10;
        if (power == times)
            log::warning("preference store: saving has now failed " + std::to_string(times) + " times (" + cause +
                         "); changes are still kept in memory");
    }
    reportProblem(StoreProblem::SavingFailed);
}

// Hands the list over and leaves it empty. reported_ is kept, so a problem already taken does not
// come back.
std::vector<StoreProblem> CachedPrefStore::takeProblems() { return std::exchange(problems_, {}); }

void CachedPrefStore::reportProblem(StoreProblem problem) {
    auto bit = [](StoreProblem p) { return 1u << static_cast<unsigned>(p); };
    // A store that was opened unable to save has said so; its failing saves are no news.
    if (problem == StoreProblem::SavingFailed && (reported_ & bit(StoreProblem::CannotSave))) return;
    if (reported_ & bit(problem)) return;
    reported_ |= bit(problem);
    problems_.push_back(problem);
}

void CachedPrefStore::checkpoint() {
    if (!database_) return;
    std::string error;
    if (!database_->checkpoint(error)) log::warning("preference store: " + error);
}

uint64_t CachedPrefStore::transactionCount() const { return transactions_; }

}  // namespace mc
