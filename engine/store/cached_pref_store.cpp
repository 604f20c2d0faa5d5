#include "engine/store/cached_pref_store.h"

#include "engine/core/log.h"

namespace mc {

CachedPrefStore::CachedPrefStore(std::unique_ptr<PrefDatabase> database, const std::vector<PrefDatabase::Row>& rows)
    : database_(std::move(database)) {
    values_.reserve(rows.size());
    for (const PrefDatabase::Row& row : rows) values_[row.key].value = row.value;
}

const PrefValue* CachedPrefStore::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second.value;
}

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

void CachedPrefStore::set(std::string_view key, PrefValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), Entry{value, false}).first;
    } else if (found->second.value == value) {
        return;
    } else {
        found->second.value = value;
    }
    if (!found->second.dirty) {
        found->second.dirty = true;
        dirty_.push_back(&*found);
    }
}

void CachedPrefStore::deleteAll() {
    // Sets made earlier this frame go with the rows; sets made after it are written after the delete.
    values_.clear();
    dirty_.clear();
    deleteAllPending_ = true;
}

bool CachedPrefStore::commitFrame() {
    if (!hasPendingChanges()) return true;
    if (database_) {
        rowsToWrite_.clear();
        for (const Map::value_type* entry : dirty_) rowsToWrite_.push_back({entry->first, entry->second.value});
        std::string error;
        if (!database_->write(deleteAllPending_, rowsToWrite_, error)) {
            // Said once per run of failures: a full disk would otherwise fill the log every frame.
            if (!failureLogged_) {
                log::error("preference store: could not save changes (" + error +
                           "); they are kept in memory and saving is retried every frame");
                failureLogged_ = true;
            }
            return false;
        }
        if (failureLogged_) {
            log::info("preference store: saving works again; the kept changes are on disk");
            failureLogged_ = false;
        }
    }
    for (Map::value_type* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
    deleteAllPending_ = false;
    ++transactions_;
    return true;
}

void CachedPrefStore::checkpoint() {
    if (!database_) return;
    std::string error;
    if (!database_->checkpoint(error)) log::warning("preference store: " + error);
}

uint64_t CachedPrefStore::transactionCount() const { return transactions_; }

}  // namespace mc
