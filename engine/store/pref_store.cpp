/*
 * Opens the preference store at a path and falls back step by step, so the caller gets a working
 * store whatever state the disk is in. A sound file is used as it is, one that cannot be written
 * is opened for reading, and a damaged or unreadable one is renamed so that a new database can
 * take its place. When none of this works, the values live in memory. The outcomes pass through
 * two builders, one for a store backed by a database and one for a store without, which log what
 * happened and report it on the store as a StoreProblem.
 */
#include "engine/store/pref_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/cached_pref_store.h"
#include "engine/store/pref_database.h"

namespace mc {

namespace {

namespace fs = std::filesystem;

// Files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

// The link itself is examined, not what it points to, so a dangling symbolic link counts as
// present and its name as taken.
bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// The stamp has a resolution of one second, so two files moved within the same second would share
// a name. The loop then tries base-2, base-3 and so on until neither the name nor its -wal is in
// use.
std::string damagedPath(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::string candidate = base;
    for (int n = 2; exists(candidate) || exists(candidate + "-wal"); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Renames the database and its sidecars. A log left behind would be replayed into the fresh
// database, so failing to move one counts as failing to move the whole.
bool moveAside(const std::string& path, const std::string& target, std::string& error) {
    std::error_code ec;
    // The database goes first: if this rename fails, nothing has moved yet and the sidecars still
    // match the file beside them.
    fs::rename(path, target, ec);
    if (ec) {
        error = "moving " + path + " aside: " + ec.message();
        return false;
    }
    for (const char* sidecar : kSidecars) {
        // Sidecars come and go with SQLite's use of the file, and renaming a missing one would be
        // an error.
        if (!exists(path + sidecar)) continue;
        fs::rename(path + sidecar, target + sidecar, ec);
        if (ec) {
            error = "moving " + path + sidecar + " aside: " + ec.message();
            return false;
        }
    }
    return true;
}

// Writes what a damaged file still held into the fresh store, at once.
void carryOver(CachedPrefStore& store, const std::vector<PrefDatabase::Row>& rows) {
    if (rows.empty()) return;
    for (const PrefDatabase::Row& row : rows) {
        // Two branches are enough, because the rows come from salvage, whose row reader accepts
        // Int and Float alone.
        if (row.value.kind == PrefKind::Int)
            store.setInt(row.key, row.value.asInt());
        else
            store.setFloat(row.key, row.value.asFloat());
    }
    store.commitFrame();
    log::warning("preference store: " + std::to_string(rows.size()) +
                 " value(s) still readable in the damaged file were carried over");
}

StoreOpenResult memoryOnly(const std::string& path, const std::string& reason) {
    log::error("preference store: cannot use " + path + " (" + reason +
               "); preferences are kept in memory and will not be saved");
    StoreOpenResult result;
    result.store = makeMemoryPrefStore();
    result.store->reportProblem(StoreProblem::CannotOpen);
    return result;
}

// Needs an opened result whose status is Ok, since the database pointer is set only then. The
// carried rows are those salvaged from a file moved aside; the other callers leave them out.
StoreOpenResult persistentStore(const std::string& path, PrefDatabase::OpenResult opened, std::string movedAsidePath,
                                const std::vector<PrefDatabase::Row>& carried = {}) {
    StoreOpenResult result;
    auto store = std::make_unique<CachedPrefStore>(std::move(opened.database), opened.rows);
    if (!opened.droppedKeys.empty()) {
        for (const std::string& key : opened.droppedKeys)
            log::warning("preference store: the stored value of '" + key + "' cannot be read and has been dropped");
        store->setDroppedKeys(opened.droppedKeys);
        store->reportProblem(StoreProblem::ValuesDropped);
    }
    // Done while the store still has its concrete type, which carryOver takes, and before
    // ownership passes to the result.
    carryOver(*store, carried);
    result.store = std::move(store);
    if (!movedAsidePath.empty())
        result.store->reportProblem(carried.empty() ? StoreProblem::StartedFresh : StoreProblem::PartlyKept);
    if (opened.recentChangesLost) {
        log::warning("preference store: the log of recent changes (" + path +
                     "-wal) was damaged and has been discarded; the latest changes were lost");
        result.store->reportProblem(StoreProblem::RecentLost);
    }
    result.movedAsidePath = std::move(movedAsidePath);
    result.persistent = true;
    return result;
}

}  // namespace

StoreOpenResult openPrefStore(const std::string& path) {
    // A bare file name has an empty parent, and there is then no folder to make.
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return memoryOnly(path, "creating folder " + folder.string() + ": " + ec.message());
    }

    PrefDatabase::OpenResult opened = PrefDatabase::open(path, {});
    if (opened.status == PrefDatabase::OpenStatus::Ok) return persistentStore(path, std::move(opened), {});
    if (opened.status == PrefDatabase::OpenStatus::ReadOnly || opened.status == PrefDatabase::OpenStatus::NoRoom) {
        // What is stored still counts; each commit then fails and is reported once.
        PrefDatabase::OpenResult reading = PrefDatabase::open(path, {.readOnly = true});
        // A blank file opened for reading comes back as Unavailable, so a database that was never
        // filled in also ends here, in memory.
        if (reading.status != PrefDatabase::OpenStatus::Ok)
            return memoryOnly(path, opened.reason + "; " + reading.reason);
        const char* why = opened.status == PrefDatabase::OpenStatus::NoRoom ? "the disk is full: " : "";
        log::warning("preference store: " + std::string(why) + opened.reason +
                     "; stored preferences are read, changes will not be saved");
        // The result is marked persistent here too, although commits fail; CannotSave is what
        // tells the two cases apart.
        StoreOpenResult result = persistentStore(path, std::move(reading), {});
        result.store->reportProblem(StoreProblem::CannotSave);
        return result;
    }
    // A file this user cannot read is as good as damaged; anything else (a folder in the way, a
    // lock held elsewhere) leaves the file alone.
    std::error_code ec;
    // A file without read permission fails to open as Unavailable, not Damaged, so it needs this
    // test of its own. A folder at the path is not a regular file and stays where it is.
    const bool unreadable = fs::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) != 0;
    if (opened.status != PrefDatabase::OpenStatus::Damaged && !unreadable) return memoryOnly(path, opened.reason);

    // A failed open has already closed its connection, so the file can be renamed.
    const std::string target = damagedPath(path);
    std::string error;
    if (!moveAside(path, target, error)) return memoryOnly(path, opened.reason + "; " + error);
    log::warning("preference store: damaged database moved to " + target + " (" + opened.reason +
                 "); starting from the defaults");

    // The path is free after the rename, so this open creates a blank database and its table.
    PrefDatabase::OpenResult fresh = PrefDatabase::open(path, {});
    if (fresh.status != PrefDatabase::OpenStatus::Ok) {
        StoreOpenResult result = memoryOnly(path, fresh.reason);
        // The old file has moved even though no new one could be opened, so the caller is still
        // told where it is.
        result.movedAsidePath = target;
        return result;
    }
    // Salvage reads the file under its new name; if it yields nothing, the store reports
    // StartedFresh, otherwise PartlyKept.
    return persistentStore(path, std::move(fresh), target, PrefDatabase::salvage(target));
}

std::unique_ptr<PrefStore> makeMemoryPrefStore(const std::vector<PrefEntry>& start) {
    std::vector<PrefDatabase::Row> rows;
    rows.reserve(start.size());
    for (const PrefEntry& e : start) rows.push_back({e.key, e.value});
    // The null database is what makes this a store without a file behind it.
    return std::make_unique<CachedPrefStore>(nullptr, rows);
}

// Builds a path without creating it. With the folder name game, XDG_DATA_HOME=/data gives
// /data/game; a relative or unset value moves on to HOME, then to the user's entry in the password
// database. If all of them fail, the bare name is returned, which is relative to the working
// directory.
std::string defaultDataDirectory(std::string_view folderName) {
    const std::string folder(folderName);
    // Relative values are to be ignored, as the XDG base directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + folder;
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + folder;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] != '\0') {
        return std::string(user->pw_dir) + "/.local/share/" + folder;
    }
    return folder;
}

}  // namespace mc
