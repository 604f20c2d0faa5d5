#pragma once
// The disk side of the preference store: one SQLite connection in WAL mode, its statements
// prepared once, one table of rows (key, kind, value).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/pref_value.h"

namespace mc {

class PrefDatabase {
public:
    enum class OpenStatus {
        Ok,
        Damaged,      // not a database, failed its check, or not our schema: move it aside
        ReadOnly,     // sound as far as is known, but cannot be written: open it with readOnly
        NoRoom,       // sound as far as is known, but the disk is full: open it with readOnly
        Unavailable,  // could not be opened or used at all; the file is left as it is
    };
    struct Options {
        // Loads what is stored but never writes; every commit then fails as on a read-only disk.
        bool readOnly = false;
    };
    struct Row {
        std::string key;
        PrefValue value;
    };
    struct RowRef {
        std::string_view key;
        PrefValue value;
    };
    struct OpenResult {
        std::unique_ptr<PrefDatabase> database;  // set only when status is Ok
        OpenStatus status = OpenStatus::Unavailable;
        std::string reason;     // what went wrong, for the log
        std::vector<Row> rows;  // everything stored, when status is Ok
        // The write-ahead log held committed changes that SQLite could not use (it was damaged)
        // and has dropped them: the most recent changes are lost.
        bool recentChangesLost = false;
        // Rows that could not be read (a value of the wrong kind, a key that is not text): left
        // out of `rows`, each named by its key, while every other row is read as usual.
        std::vector<std::string> droppedKeys;
    };

    static OpenResult open(const std::string& path, const Options& options);
    // The rows that can still be read from a file that failed to open (one moved aside as
    // damaged), read-only and without any check; nothing when it is no database at all.
    static std::vector<Row> salvage(const std::string& path);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    enum class WriteResult {
        Written,
        PutOff,  // the database's own checkpoint held writes off for a moment: nothing is wrong
        Failed,  // `error` says why
    };
    // One transaction: every row deleted first when asked, then `rows` written in order. Unless
    // written, the transaction is rolled back and nothing stored changes.
    WriteResult write(bool deleteAllFirst, const std::vector<RowRef>& rows, std::string& error);
    // Folds the write-ahead log into the database file and empties the log.
    bool checkpoint(std::string& error);

    // Caps the database file at `pages` pages (0 lifts the cap): a full disk, reproducible.
    void setMaxPageCount(uint32_t pages);
    uint32_t pageCount() const;
    // Pages in the write-ahead log after the last commit. It falls when the log starts again from
    // its beginning, after a checkpoint has folded all of it into the database.
    uint32_t walPages() const;
    // Once the log passes a size, a thread of the database's own folds it into the file (never a
    // frame); the count of those so far, and the last failure of one (empty when none, said once).
    uint32_t backgroundCheckpoints() const;
    std::string takeBackgroundError();

private:
    struct Impl;
    explicit PrefDatabase(std::unique_ptr<Impl> impl);
    static OpenResult openConnection(const std::string& path, const Options& options, bool immutable);
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
