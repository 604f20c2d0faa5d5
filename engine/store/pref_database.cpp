#include "engine/store/pref_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace mc {

namespace {

// Marks the file as ours in its header, so that some other program's database is not taken for it.
constexpr int kApplicationId = 0x4D435046;
constexpr int kSchemaVersion = 1;
// SQLite's own largest page count: setting it lifts a cap.
constexpr uint32_t kNoPageCap = 0xFFFFFFFEu;
// Only at open: another process may be recovering the log. Frames never wait for a lock.
constexpr int kOpenBusyMilliseconds = 200;
// Past this many pages in the write-ahead log (8 MB of 4 KB pages) a thread of the store's own
// folds it into the database while play goes on; the next commit then starts the log again from
// its beginning, cutting the file back to kLogBytesKept.
constexpr uint32_t kBackgroundCheckpointPages = 2048;
constexpr int64_t kLogBytesKept = 4 * 1024 * 1024;

bool isDamage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The disk will not take a write: it is full, or the write-ahead log's shared index cannot be
// made (on a full disk that is the first thing to fail, before any page is written).
bool isNoRoom(int rc) {
    return (rc & 0xFF) == SQLITE_FULL || rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_SHMSIZE ||
           rc == SQLITE_IOERR_SHMOPEN || rc == SQLITE_IOERR_SHMMAP || rc == SQLITE_IOERR_TRUNCATE ||
           rc == SQLITE_IOERR_FSYNC;
}

std::string describe(sqlite3* db, std::string_view what) {
    std::string text(what);
    text += ": ";
    text += db ? sqlite3_errmsg(db) : "out of memory";
    return text;
}

// Runs one prepared statement to completion and makes it ready for the next use.
int run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The first column of every row of a query, as text.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& out) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int queryInt(sqlite3* db, const char* sql, int64_t& out) {
    std::vector<std::string> rows;
    const int rc = queryColumn(db, sql, rows);
    if (rc != SQLITE_OK) return rc;
    out = rows.empty() ? 0 : std::stoll(rows.front());
    return SQLITE_OK;
}

// What a write-ahead log file holds, read as SQLite will read it: the committed transactions of
// its current generation, in order. SQLite drops a log whose header fails its check, and every
// frame from the first damaged one on, without a word; comparing what it kept with this count
// tells us that recent changes were lost.
uint32_t uint32At(const unsigned char* p, bool bigEndian) {
    return bigEndian ? (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3])
                     : (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
}

struct LogContents {
    bool headerSound = false;
    uint32_t lastCommitFrame = 0;  // 1-based; 0 when nothing committed is in it
};

LogContents readLogContents(const std::string& walPath) {
    LogContents contents;
    std::FILE* file = std::fopen(walPath.c_str(), "rb");
    if (!file) return contents;
    unsigned char header[32];
    if (std::fread(header, 1, sizeof header, file) == sizeof header) {
        uint32_t magic = uint32At(header, true);
        uint32_t pageSize = uint32At(header + 8, true);
        bool bigEndianSums = (magic & 1) != 0;
        uint32_t s0 = 0, s1 = 0;
        for (int i = 0; i < 24; i += 8) {
            s0 += uint32At(header + i, bigEndianSums) + s1;
            s1 += uint32At(header + i + 4, bigEndianSums) + s0;
        }
        contents.headerSound = (magic & ~1u) == 0x377f0682u && pageSize >= 512 && pageSize <= 65536 &&
                               s0 == uint32At(header + 24, true) && s1 == uint32At(header + 28, true);
        unsigned char frame[24];
        for (uint32_t n = 1; contents.headerSound; ++n) {
            if (std::fseek(file, 32 + static_cast<long>(n - 1) * (24 + static_cast<long>(pageSize)), SEEK_SET) != 0 ||
                std::fread(frame, 1, sizeof frame, file) != sizeof frame)
                break;
            // Frames of an older generation, left past the end after the log restarted, have other salts.
            if (std::memcmp(frame + 8, header + 16, 8) != 0) break;
            if (uint32At(frame + 4, true) != 0) contents.lastCommitFrame = n;
        }
    }
    std::fclose(file);
    return contents;
}

}  // namespace

// Folds the log into the database on a connection and thread of its own, when asked.
class BackgroundCheckpointer {
public:
    explicit BackgroundCheckpointer(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~BackgroundCheckpointer() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void request() {
        {
            std::lock_guard lock(mutex_);
            wanted_ = true;
        }
        wake_.notify_one();
    }
    uint32_t done() {
        std::lock_guard lock(mutex_);
        return done_;
    }
    // True while it holds the game's writes off; a commit that finds the database busy then is
    // only put off to the next frame.
    bool holdingWrites() const { return holdingWrites_; }
    // The last failure, once (the log is not written from this thread).
    std::string takeError() {
        std::lock_guard lock(mutex_);
        return std::exchange(error_, {});
    }

private:
    void run() {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);
        }
        std::unique_lock lock(mutex_);
        if (rc != SQLITE_OK) error_ = describe(db, "opening the background checkpoint");
        for (;;) {
            wake_.wait(lock, [this] { return wanted_ || quit_; });
            if (quit_) break;
            wanted_ = false;
            if (rc != SQLITE_OK) continue;
            lock.unlock();
            // Passive first: the bulk of the log is copied without holding up the game's writes.
            int result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            // Then what was written meanwhile (a little), holding writes off for that moment only,
            // so that the log can start again from its beginning however busy the game is.
            // Without a busy handler this never waits: a commit in progress makes it return BUSY,
            // and the next request tries again. The game never waits for it either.
            if (result == SQLITE_OK) {
                holdingWrites_ = true;
                result = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
                holdingWrites_ = false;
            }
            lock.lock();
            ++done_;
            if (result != SQLITE_OK && (result & 0xFF) != SQLITE_BUSY) error_ = describe(db, "background checkpoint");
        }
        lock.unlock();
        sqlite3_close(db);
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false, quit_ = false;
    std::atomic<bool> holdingWrites_{false};
    uint32_t done_ = 0;
    std::string error_;
    std::thread thread_;  // last: starts once everything it uses exists
};

struct PrefDatabase::Impl {
    sqlite3* db = nullptr;
    std::unique_ptr<BackgroundCheckpointer> checkpointer;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* clear = nullptr;
    bool readOnly = false;
    uint32_t walPages = 0;

    ~Impl() {
        checkpointer.reset();
        for (sqlite3_stmt* statement : {begin, commit, rollback, put, clear}) sqlite3_finalize(statement);
        if (db && sqlite3_close(db) != SQLITE_OK) {
            log::warning(describe(db, "preference store: closing the database"));
        }
    }

    int prepare(const char* sql, sqlite3_stmt*& statement) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    }
};

namespace {

int onWalCommit(void* walPages, sqlite3*, const char*, int pages) {
    *static_cast<uint32_t*>(walPages) = static_cast<uint32_t>(pages);
    return SQLITE_OK;
}

PrefDatabase::OpenResult failure(PrefDatabase::OpenStatus status, std::string reason) {
    PrefDatabase::OpenResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

PrefDatabase::OpenResult sqliteFailure(sqlite3* db, int rc, std::string_view what) {
    using Status = PrefDatabase::OpenStatus;
    const Status status = isDamage(rc)                     ? Status::Damaged
                          : (rc & 0xFF) == SQLITE_READONLY ? Status::ReadOnly
                          : isNoRoom(rc)                   ? Status::NoRoom
                                                           : Status::Unavailable;
    return failure(status, describe(db, what) + " (code " + std::to_string(rc) + ")");
}

// A URI naming the file, for opening it with query parameters.
std::string fileUri(const std::string& path, std::string_view query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// An empty file, as SQLite creates it: no tables and nothing in the header yet.
bool isBlank(int64_t tables, int64_t applicationId, int64_t version) {
    return tables == 0 && applicationId == 0 && version == 0;
}

bool readRow(sqlite3_stmt* statement, PrefDatabase::Row& row) {
    if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) return false;
    row.key.assign(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                   static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    const int kind = sqlite3_column_type(statement, 1) == SQLITE_INTEGER ? sqlite3_column_int(statement, 1) : -1;
    const int valueType = sqlite3_column_type(statement, 2);
    if (kind == static_cast<int>(PrefKind::Int) && valueType == SQLITE_INTEGER) {
        const int64_t value = sqlite3_column_int64(statement, 2);
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
        row.value = PrefValue::ofInt(static_cast<int32_t>(value));
        return true;
    }
    if (kind == static_cast<int>(PrefKind::Float) && valueType == SQLITE_FLOAT) {
        row.value = PrefValue::ofFloat(static_cast<float>(sqlite3_column_double(statement, 2)));
        return true;
    }
    // SQLite turns a NaN into NULL, so a NaN float is kept as its bit pattern.
    if (kind == static_cast<int>(PrefKind::Float) && valueType == SQLITE_INTEGER) {
        const int64_t bits = sqlite3_column_int64(statement, 2);
        if (bits < 0 || bits > std::numeric_limits<uint32_t>::max()) return false;
        row.value = PrefValue{PrefKind::Float, static_cast<uint32_t>(bits)};
        return true;
    }
    return false;
}

}  // namespace

PrefDatabase::PrefDatabase(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PrefDatabase::~PrefDatabase() = default;

PrefDatabase::OpenResult PrefDatabase::open(const std::string& path, const Options& options) {
    OpenResult result = openConnection(path, options, false);
    // A write-ahead log database in a folder that cannot be written (or on a full disk) has no
    // room for its shared index; it can still be read as a file that nothing changes.
    if (options.readOnly && (result.status == OpenStatus::ReadOnly || result.status == OpenStatus::NoRoom))
        result = openConnection(path, options, true);
    return result;
}

PrefDatabase::OpenResult PrefDatabase::openConnection(const std::string& path, const Options& options, bool immutable) {
    auto impl = std::make_unique<Impl>();
    impl->readOnly = options.readOnly;
    // Looked at before SQLite opens it: SQLite drops what it cannot use and says nothing.
    const std::string walPath = path + "-wal";
    struct stat walStat {};
    const bool hadLog = !options.readOnly && ::stat(walPath.c_str(), &walStat) == 0 && walStat.st_size > 32;
    const LogContents logContents = hadLog ? readLogContents(walPath) : LogContents{};
    const int flags = options.readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    const std::string name = immutable ? fileUri(path, "immutable=1") : path;
    int rc = sqlite3_open_v2(name.c_str(), &impl->db, flags | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(impl->db, rc, "opening " + path);
    // SQLite quietly falls back to reading when the file cannot be written.
    if (!options.readOnly && sqlite3_db_readonly(impl->db, "main") == 1) {
        return failure(OpenStatus::ReadOnly, path + " cannot be written");
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kOpenBusyMilliseconds);
    sqlite3* db = impl->db;
    // Closing the last connection folds the log into the file. A file found damaged must be moved
    // aside exactly as it was, so that waits until the file has passed its checks.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::vector<std::string> check;
    rc = queryColumn(db, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, "integrity check");
    if (check.empty() || check.front() != "ok") {
        return failure(OpenStatus::Damaged,
                       "integrity check: " + (check.empty() ? std::string("no answer") : check.front()));
    }

    int64_t tables = 0;
    int64_t applicationId = 0;
    int64_t version = 0;
    if ((rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (rc = queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) {
        return sqliteFailure(db, rc, "reading the schema");
    }
    const bool blank = isBlank(tables, applicationId, version);
    if (blank && options.readOnly) return failure(OpenStatus::Unavailable, "no preferences stored yet in " + path);
    if (!blank) {
        if (applicationId != kApplicationId) return failure(OpenStatus::Damaged, "not a preference database");
        if (version != kSchemaVersion) {
            return failure(OpenStatus::Damaged, "unknown schema version " + std::to_string(version));
        }
        std::vector<std::string> columns;
        if ((rc = queryColumn(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns)) != SQLITE_OK) {
            return sqliteFailure(db, rc, "reading the schema");
        }
        if (columns != std::vector<std::string>{"key", "kind", "value"}) {
            return failure(OpenStatus::Damaged, "the prefs table is missing or has other columns");
        }
    }

    if (!options.readOnly) {
        std::vector<std::string> mode;
        if ((rc = queryColumn(db, "PRAGMA journal_mode=WAL", mode)) != SQLITE_OK) {
            return sqliteFailure(db, rc, "switching to the write-ahead log");
        }
        if (mode.empty() || mode.front() != "wal") {
            // Still safe, only slower: every commit then waits for the disk.
            log::warning("preference store: the write-ahead log is not available here (journal mode " +
                         (mode.empty() ? std::string("unknown") : mode.front()) + ")");
        }
    }
    // Neither setting is stored in the file: both are made on every connection.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr)) !=
        SQLITE_OK) {
        return sqliteFailure(db, rc, "setting up the connection");
    }
    // Installed after wal_autocheckpoint, which would replace it.
    sqlite3_wal_hook(db, onWalCommit, &impl->walPages);

    if (blank) {
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) +
            ";"
            "PRAGMA user_version=" +
            std::to_string(kSchemaVersion) +
            ";"
            "COMMIT;";
        if ((rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            OpenResult result = sqliteFailure(db, rc, "creating the preference table");
            if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return result;
        }
    }

    OpenResult result;
    sqlite3_stmt* select = nullptr;
    if ((rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr)) != SQLITE_OK) {
        return sqliteFailure(db, rc, "reading preferences");
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        PrefDatabase::Row row;
        if (!readRow(select, row)) {
            // One row of another kind (a newer version's key, a hand edit) costs that row only.
            result.droppedKeys.push_back(sqlite3_column_type(select, 0) == SQLITE_TEXT ? row.key
                                                                                       : std::string("(no key)"));
            continue;
        }
        result.rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc, "reading preferences");

    if ((rc = impl->prepare("BEGIN IMMEDIATE", impl->begin)) != SQLITE_OK ||
        (rc = impl->prepare("COMMIT", impl->commit)) != SQLITE_OK ||
        (rc = impl->prepare("ROLLBACK", impl->rollback)) != SQLITE_OK ||
        (rc = impl->prepare("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", impl->put)) !=
            SQLITE_OK ||
        (rc = impl->prepare("DELETE FROM prefs", impl->clear)) != SQLITE_OK) {
        return sqliteFailure(db, rc, "preparing statements");
    }
    if (hadLog) {
        // Folding the log in now (a calm moment) also tells how many of its frames SQLite kept.
        int keptFrames = 0;
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &keptFrames, nullptr);
        result.recentChangesLost =
            !logContents.headerSound || logContents.lastCommitFrame > static_cast<uint32_t>(std::max(keptFrames, 0));
    }
    if (!options.readOnly) {
        const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(kLogBytesKept);
        if ((rc = sqlite3_exec(db, limit.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return sqliteFailure(db, rc, "limiting the log");
        impl->checkpointer = std::make_unique<BackgroundCheckpointer>(path);
    }
    sqlite3_busy_timeout(db, 0);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    result.status = OpenStatus::Ok;
    result.database.reset(new PrefDatabase(std::move(impl)));
    return result;
}

std::vector<PrefDatabase::Row> PrefDatabase::salvage(const std::string& path) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    const std::string name = fileUri(path, "immutable=1");
    if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
        // A damaged page ends the reading; what came before it is kept.
        while (sqlite3_step(select) == SQLITE_ROW) {
            Row row;
            if (readRow(select, row)) rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

PrefDatabase::WriteResult PrefDatabase::write(bool deleteAllFirst, const std::vector<RowRef>& rows,
                                              std::string& error) {
    sqlite3* db = impl_->db;
    int rc = run(impl_->begin);
    if (rc != SQLITE_OK) {
        if ((rc & 0xFF) == SQLITE_BUSY && impl_->checkpointer && impl_->checkpointer->holdingWrites())
            return WriteResult::PutOff;
        error = describe(db, "starting a transaction");
        return WriteResult::Failed;
    }
    const char* step = "deleting every row";
    if (deleteAllFirst) rc = run(impl_->clear);
    sqlite3_stmt* put = impl_->put;
    for (size_t i = 0; rc == SQLITE_OK && i < rows.size(); ++i) {
        step = "writing a value";
        const RowRef& row = rows[i];
        sqlite3_bind_text(put, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_STATIC);
        sqlite3_bind_int(put, 2, static_cast<int>(row.value.kind));
        if (row.value.kind == PrefKind::Int) {
            sqlite3_bind_int(put, 3, row.value.asInt());
        } else if (std::isnan(row.value.asFloat())) {
            sqlite3_bind_int64(put, 3, row.value.bits);
        } else {
            sqlite3_bind_double(put, 3, static_cast<double>(row.value.asFloat()));
        }
        rc = run(put);
    }
    sqlite3_clear_bindings(put);
    if (rc == SQLITE_OK) {
        step = "committing";
        rc = run(impl_->commit);
    }
    if (rc == SQLITE_OK) {
        if (impl_->checkpointer && impl_->walPages >= kBackgroundCheckpointPages) impl_->checkpointer->request();
        return WriteResult::Written;
    }
    error = describe(db, step);
    // Some errors (a full disk among them) have already rolled the transaction back.
    if (!sqlite3_get_autocommit(db) && run(impl_->rollback) != SQLITE_OK) {
        error += "; rolling back: ";
        error += sqlite3_errmsg(db);
    }
    return WriteResult::Failed;
}

bool PrefDatabase::checkpoint(std::string& error) {
    if (impl_->readOnly) return true;
    const int rc = sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // The background checkpoint is at it: the log is being folded in already.
    if ((rc & 0xFF) == SQLITE_BUSY) return true;
    if (rc != SQLITE_OK) {
        error = describe(impl_->db, "checkpoint");
        return false;
    }
    impl_->walPages = 0;
    return true;
}

void PrefDatabase::setMaxPageCount(uint32_t pages) {
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(pages == 0 ? kNoPageCap : pages);
    if (sqlite3_exec(impl_->db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        log::warning(describe(impl_->db, "preference store: limiting the file size"));
    }
}

uint32_t PrefDatabase::pageCount() const {
    int64_t pages = 0;
    if (queryInt(impl_->db, "PRAGMA page_count", pages) != SQLITE_OK) {
        log::warning(describe(impl_->db, "preference store: reading the page count"));
    }
    return static_cast<uint32_t>(pages);
}

uint32_t PrefDatabase::walPages() const { return impl_->walPages; }

uint32_t PrefDatabase::backgroundCheckpoints() const { return impl_->checkpointer ? impl_->checkpointer->done() : 0; }

std::string PrefDatabase::takeBackgroundError() {
    return impl_->checkpointer ? impl_->checkpointer->takeError() : std::string();
}

}  // namespace mc
