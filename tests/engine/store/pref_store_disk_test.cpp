// The disk side: what survives a reopen, what happens to a damaged file, and how failed writes
// are handled without losing what was already stored.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/cached_pref_store.h"
#include "engine/store/pref_database.h"
#include "engine/store/pref_store.h"
#include "full_disk.h"
#include "temp_folder.h"

namespace mc {
namespace {

namespace fs = std::filesystem;

// A path that cannot be opened yields an empty string rather than a failure, so a missing file
// shows up only in the comparison the caller makes.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, so no bytes of longer earlier contents remain. An ASSERT returns only
// from the function it stands in, which must return void: a failed write is reported, but the
// calling test goes on.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// The C++ standard fixes the output of mt19937, so equal sizes and seeds give equal bytes. Tests
// rely on this: they call garbage(4096, 4) again to get the expected contents instead of keeping a
// copy.
std::string garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Runs SQL on its own connection, as another program would.
void execDirect(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which the AnotherProgramsDatabase case depends on after
    // it has removed the store's own file.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    // The message is allocated by SQLite and must go back through sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(message);
    sqlite3_close(db);
}

// Counts lines, not occurrences: a line holding the text twice adds one. Tests use it where
// capture.contains() would not tell one log line from many.
size_t countLines(const log::Capture& capture, std::string_view text) {
    return static_cast<size_t>(std::count_if(capture.lines().begin(), capture.lines().end(),
                                             [&](const std::string& line) { return line.find(text) != line.npos; }));
}

// The text before the number is 51 characters, so 300 keys come to about 16 KB of key text alone.
// That spreads a table over several 4096-byte pages, which the damage cases and the page cap need.
std::string longKey(int i) { return "a key long enough to need pages of its own, number " + std::to_string(i); }

// GoogleTest builds a new fixture object for each test, so each gets its own folder_. Within one
// test path() stays the same, and a second open() therefore meets whatever the first one left on
// disk.
class DiskStore : public ::testing::Test {
protected:
    std::string path() const { return folder_.file("prefs.db"); }

    StoreOpenResult open() { return openPrefStore(path()); }

    // A real store file holding `count` keys, every one committed and folded into the main file.
    void makeStoredFile(int count) {
        // The result is local, so the store is destroyed on return and callers can damage or edit
        // the file without this store holding it open.
        StoreOpenResult opened = open();
        ASSERT_TRUE(opened.persistent);
        for (int i = 0; i < count; ++i) opened.store->setInt(longKey(i), i);
        ASSERT_TRUE(opened.store->commitFrame());
        // Moves the committed keys out of the log into the main file, so that damage done to the
        // main file really hits them.
        opened.store->checkpoint();
    }

    void expectStoredKeys(PrefStore& store, int count) {
        // Stored values start at 0, so the default of -1 can only mean a missing key. Only the
        // first `count` keys are looked at; rows beyond them need a check of their own.
        for (int i = 0; i < count; ++i) ASSERT_EQ(store.getInt(longKey(i), -1), i) << longKey(i);
    }

    test::TempFolder folder_;
};

TEST_F(DiskStore, ValuesSurviveReopen) {
    {
        StoreOpenResult opened = open();
        ASSERT_TRUE(opened.persistent);
        for (int i = 0; i < 75; ++i) {
            opened.store->setInt("int" + std::to_string(i), i * 1000);
            opened.store->setFloat("float" + std::to_string(i), static_cast<float>(i) / 7.0f);
        }
        ASSERT_TRUE(opened.store->commitFrame());
        // Overwrites the 3000 stored by the first commit, so the reopen also shows that a later
        // commit replaces an existing row.
        opened.store->setInt("int3", -3);
        ASSERT_TRUE(opened.store->commitFrame());
        // Still pending when the store is destroyed at the end of this block. The check after the
        // reopen expects it to be gone: only commitFrame() saves, closing does not.
        opened.store->setInt("never committed", 1);
    }
    StoreOpenResult reopened = open();
    ASSERT_TRUE(reopened.persistent);
    EXPECT_TRUE(reopened.movedAsidePath.empty());
    for (int i = 0; i < 75; ++i) {
        EXPECT_EQ(reopened.store->getInt("int" + std::to_string(i), -1), i == 3 ? -3 : i * 1000);
        // Compared exactly on purpose. Most sevenths have no exact binary form, so a value that
        // was rounded or went through short decimal text on its way to disk would differ here.
        EXPECT_EQ(reopened.store->getFloat("float" + std::to_string(i), -1.0f), static_cast<float>(i) / 7.0f);
    }
    EXPECT_FALSE(reopened.store->hasKey("never committed"));
}

TEST_F(DiskStore, CreatesMissingFolders) {
    const std::string nested = folder_.file("one/two/three/prefs.db");
    {
        StoreOpenResult opened = openPrefStore(nested);
        ASSERT_TRUE(opened.persistent);
        opened.store->setInt("x", 9);
        ASSERT_TRUE(opened.store->commitFrame());
    }
    EXPECT_TRUE(fs::is_regular_file(nested));
    // The temporary result lives until the end of the full expression, so the store is still alive
    // while getInt runs.
    EXPECT_EQ(openPrefStore(nested).store->getInt("x", 0), 9);
}

TEST_F(DiskStore, UnusablePathGivesAWorkingMemoryStore) {
    writeFile(folder_.file("blocker"), "a file where a folder should be");
    fs::create_directory(folder_.file("folder.db"));
    // Two ways to be unusable: the first path needs a folder where a regular file stands, the
    // second names a folder instead of a file. Neither is a damaged database, so nothing may be
    // moved aside.
    const std::string paths[] = {folder_.file("blocker/sub/prefs.db"), folder_.file("folder.db")};
    for (const std::string& unusable : paths) {
        SCOPED_TRACE(unusable);
        log::Capture capture;
        StoreOpenResult opened = openPrefStore(unusable);
        ASSERT_NE(opened.store, nullptr);
        EXPECT_FALSE(opened.persistent);
        EXPECT_TRUE(opened.movedAsidePath.empty());
        EXPECT_TRUE(capture.contains("preference store: cannot use " + unusable)) << "no log line";
        opened.store->setInt("x", 4);
        // The fallback store reports success although nothing reaches a disk, so callers can run
        // their frames the same way with either kind of store. Only `persistent` tells them apart.
        EXPECT_TRUE(opened.store->commitFrame());
        EXPECT_EQ(opened.store->getInt("x", 0), 4);
    }
    EXPECT_TRUE(fs::is_directory(folder_.file("folder.db"))) << "a folder in the way is left alone";
    EXPECT_EQ(readFile(folder_.file("blocker")), "a file where a folder should be");
}

// One way of spoiling a store file. `damage` receives the path after the store has been closed and
// may change the file, replace it or add a log next to it.
struct DamageCase {
    std::string name;
    std::function<void(const std::string& path)> damage;
};

// Adds the parameter interface to DiskStore, so the same test body runs once per DamageCase with
// the fixture's helpers at hand.
class DamagedFile : public DiskStore, public ::testing::WithParamInterface<DamageCase> {
protected:
    void storeManyKeys() { makeStoredFile(300); }
};

TEST_P(DamagedFile, IsMovedAsideAndTheStoreStartsFresh) {
    storeManyKeys();
    GetParam().damage(path());
    // Both snapshots are taken after the damage but before open(), because open() renames the
    // files and puts a new database at the old path.
    const std::string damagedBytes = readFile(path());
    const bool hadLog = fs::exists(path() + "-wal");
    const std::string logBytes = hadLog ? readFile(path() + "-wal") : "";

    log::Capture capture;
    StoreOpenResult opened = open();
    ASSERT_TRUE(opened.persistent);
    ASSERT_FALSE(opened.movedAsidePath.empty());
    // rfind with position 0 can match only at the very start, so this is a "starts with" test: the
    // kept file lies beside the original and carries its full name.
    EXPECT_EQ(opened.movedAsidePath.rfind(path() + ".damaged-", 0), 0u) << opened.movedAsidePath;
    EXPECT_EQ(readFile(opened.movedAsidePath), damagedBytes) << "the damaged file must be kept as it was";
    // A log belongs to its database, so it must move along under the matching name; left behind,
    // it would sit next to the fresh file.
    if (hadLog) {
        EXPECT_EQ(readFile(opened.movedAsidePath + "-wal"), logBytes);
    }
    EXPECT_TRUE(capture.contains("preference store: damaged database moved to " + opened.movedAsidePath));
    // Whatever the damaged file still held is carried over as it was stored, never changed.
    int carried = 0;
    for (int i = 0; i < 300; ++i)
        if (opened.store->hasKey(longKey(i))) {
            EXPECT_EQ(opened.store->getInt(longKey(i), -1), i) << longKey(i);
            ++carried;
        }
    std::vector<StoreProblem> told = opened.store->takeProblems();
    ASSERT_FALSE(told.empty());
    // One carried row is enough for PartlyKept; with none the report is StartedFresh. Which of the
    // two applies depends on the kind of damage, so the count decides it instead of the case
    // table.
    EXPECT_EQ(told.front(), carried ? StoreProblem::PartlyKept : StoreProblem::StartedFresh);

    opened.store->setInt("after", 1);
    ASSERT_TRUE(opened.store->commitFrame());
    // Closes the fresh store first, so the second open reads from disk and shows that the
    // replacement is saved and is not itself taken for damaged.
    opened.store.reset();
    StoreOpenResult reopened = open();
    EXPECT_TRUE(reopened.movedAsidePath.empty()) << "the fresh database is sound";
    EXPECT_EQ(reopened.store->getInt("after", 0), 1);
}

const std::vector<DamageCase>& damageCases() {
    // A function-local static is built on first use, so the list is ready whenever the suite is
    // instantiated. TruncatedInsideTheHeader cuts to 60 bytes because an SQLite header takes 100,
    // which leaves not even that whole.
    static const std::vector<DamageCase> cases = {
        {"GarbageBytes", [](const std::string& path) { writeFile(path, garbage(8192, 1)); }},
        {"GarbageWithItsLog",
         [](const std::string& path) {
             writeFile(path, garbage(4096, 2));
             writeFile(path + "-wal", garbage(4096, 3));
         }},
        {"TruncatedToHalf", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        {"TruncatedInsideTheHeader", [](const std::string& path) { fs::resize_file(path, 60); }},
        {"PageZeroedInTheMiddle",
         [](const std::string& path) {
             std::string bytes = readFile(path);
             const size_t page = 4096;
             // The third page, bytes 8192 to 12287, gets zeroed. Requiring more than four pages
             // ensures that it exists and has further pages behind it, so the damage sits inside
             // the file with its header intact.
             ASSERT_GT(bytes.size(), 4 * page);
             std::fill(bytes.begin() + 2 * page, bytes.begin() + 3 * page, '\0');
             writeFile(path, bytes);
         }},
        {"AnotherProgramsDatabase",
         [](const std::string& path) {
             // Without the removal the statement would merely add a table to the store's own file,
             // leaving prefs in place.
             fs::remove(path);
             execDirect(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('x', 1);");
         }},
        {"TableWithOtherColumns",
         [](const std::string& path) {
             // Same table name but two columns, while the store's own prefs table takes three
             // values per row. The file is sound SQLite, so only a check of the columns can tell.
             // Dropping the table also removes the stored rows.
             execDirect(path, "DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);");
         }},
    };
    return cases;
}

// The last argument turns the case name into part of the test name, for example
// Cases/DamagedFile.IsMovedAsideAndTheStoreStartsFresh/GarbageBytes. GoogleTest wants letters and
// digits there, so a new case needs a unique name without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return info.param.name; });

// A file our schema still reads loses only the rows it cannot read: a key of a later version with
// a text value, a whole number stored as text. It is not moved aside.
TEST_F(DiskStore, ARowThatCannotBeReadIsDroppedByKeyAndEveryOtherValueKept) {
    makeStoredFile(3);
    execDirect(path(),
               "INSERT INTO prefs VALUES('some_future_key', 0, 'text');"
               "UPDATE prefs SET value = 'three' WHERE key = '" +
                   longKey(1) + "';");
    log::Capture capture;
    StoreOpenResult opened = open();
    ASSERT_TRUE(opened.persistent);
    EXPECT_TRUE(opened.movedAsidePath.empty());
    EXPECT_EQ(opened.store->getInt(longKey(0), -1), 0);
    EXPECT_EQ(opened.store->getInt(longKey(2), -1), 2);
    EXPECT_FALSE(opened.store->hasKey(longKey(1)));
    // The comparison covers order as well as content: both bad rows are named, and no readable key
    // is among them.
    EXPECT_EQ(opened.store->droppedKeys(), (std::vector<std::string>{longKey(1), "some_future_key"}));
    EXPECT_TRUE(capture.contains("preference store: the stored value of 'some_future_key' cannot be read"));
    // Two rows were dropped, yet the problem is told once; droppedKeys() has the details.
    EXPECT_EQ(opened.store->takeProblems(), std::vector<StoreProblem>{StoreProblem::ValuesDropped});
    fs::path folder = fs::path(path()).parent_path();
    // A file moved aside would lie next to the database, so scanning this one folder is enough to
    // show that none was made.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << entry.path();
}

// The schema itself gone wrong: the file goes aside and its readable rows come along.
TEST_F(DiskStore, AFileOfAnotherSchemaVersionIsMovedAsideWithItsValuesCarriedOver) {
    makeStoredFile(3);
    // This changes only a number in the database header. The rows stay readable, which is why all
    // three values can be carried over, although the file is still reported as PartlyKept.
    execDirect(path(), "PRAGMA user_version = 99;");
    StoreOpenResult opened = open();
    ASSERT_FALSE(opened.movedAsidePath.empty());
    expectStoredKeys(*opened.store, 3);
    EXPECT_EQ(opened.store->takeProblems().front(), StoreProblem::PartlyKept);
    opened.store.reset();
    StoreOpenResult reopened = open();
    EXPECT_TRUE(reopened.movedAsidePath.empty());
    expectStoredKeys(*reopened.store, 3);
}

TEST_F(DiskStore, ASecondDamagedFileInTheSameSecondGetsItsOwnName) {
    writeFile(path(), garbage(4096, 4));
    // The temporary store is destroyed at the end of this statement, so the next writeFile
    // replaces a closed database. The different seeds show afterwards which kept file is which,
    // and that the second move did not overwrite the first.
    const std::string first = open().movedAsidePath;
    writeFile(path(), garbage(4096, 5));
    const std::string second = open().movedAsidePath;
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), garbage(4096, 4));
    EXPECT_EQ(readFile(second), garbage(4096, 5));
}

// Permissions do not stop the superuser, so this case runs only where they take effect.
TEST_F(DiskStore, UnreadableFileIsMovedAside) {
    makeStoredFile(3);
    // Renaming a file needs write permission on its folder, not on the file. The store can
    // therefore still move this one aside although it cannot read a byte of it.
    fs::permissions(path(), fs::perms::none);
    if (std::ifstream(path()).good()) {
        fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write);
        GTEST_SKIP() << "this user can read a file without read permission (running as root?)";
    }
    log::Capture capture;
    StoreOpenResult opened = open();
    EXPECT_TRUE(opened.persistent);
    ASSERT_FALSE(opened.movedAsidePath.empty());
    EXPECT_TRUE(fs::is_regular_file(opened.movedAsidePath));
    EXPECT_TRUE(capture.contains("preference store: damaged database moved to " + opened.movedAsidePath));
    // The file held keys 0 to 2, but an unreadable file has nothing that can be carried over.
    EXPECT_FALSE(opened.store->hasKey(longKey(0)));
}

// Permissions do not stop the superuser, so this case runs only where they take effect.
TEST_F(DiskStore, DamagedFileThatCannotBeMovedIsLeftAlone) {
    writeFile(path(), garbage(4096, 6));
    // Read and execute still let the store find and read the garbage; the missing write permission
    // forbids renaming it or creating a file beside it.
    fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(folder_.file("probe")).good()) {
        fs::permissions(folder_.path(), fs::perms::owner_all);
        GTEST_SKIP() << "this user can write to a read-only folder (running as root?)";
    }
    log::Capture capture;
    StoreOpenResult opened = open();
    // Given back before the checks, so the folder is writable again whatever they find.
    fs::permissions(folder_.path(), fs::perms::owner_all);
    EXPECT_FALSE(opened.persistent);
    EXPECT_TRUE(opened.movedAsidePath.empty());
    EXPECT_TRUE(capture.contains("preference store: cannot use " + path()));
    EXPECT_EQ(readFile(path()), garbage(4096, 6));
    opened.store->setInt("x", 1);
    EXPECT_EQ(opened.store->getInt("x", 0), 1);
}

// A write that fails is said once, the cache keeps the values, and frames go on retrying.
class FailingWrites : public DiskStore {
protected:
    // Leaves ten committed keys and one counted transaction. The checks below build on both: the
    // old values are 0 to 9, and transactionCount() stays 1 until a later commit succeeds.
    void SetUp() override {
        opened_ = open();
        ASSERT_TRUE(opened_.persistent);
        for (int i = 0; i < 10; ++i) store().setInt(longKey(i), i);
        ASSERT_TRUE(store().commitFrame());
    }

    // The cast is unchecked. It holds as long as opened_ contains a CachedPrefStore, which is why
    // SetUp insists on a persistent store and the read-only test puts one in by hand.
    CachedPrefStore& store() { return static_cast<CachedPrefStore&>(*opened_.store); }

    // Changes the stored keys and adds many more; every commit fails while the cause lasts.
    void changeAndFailFrames(const log::Capture& capture) {
        for (int frame = 0; frame < 5; ++frame) {
            // The value grows with the frame, from 100 to 104, so reading 104 afterwards proves
            // that the cache holds the newest failed write and not the first one.
            for (int i = 0; i < 10; ++i) store().setInt(longKey(i), 100 + frame);
            for (int i = 10; i < 400; ++i) store().setInt(longKey(i), i);
            EXPECT_FALSE(store().commitFrame()) << "frame " << frame;
        }
        EXPECT_EQ(countLines(capture, "preference store: could not save"), 1u) << "logged once, not every frame";
        // Still the one commit from SetUp: failed attempts are not counted.
        EXPECT_EQ(store().transactionCount(), 1u);
        EXPECT_EQ(store().getInt(longKey(0), -1), 104) << "the cache keeps the latest values";
        EXPECT_EQ(store().getInt(longKey(399), -1), 399);
    }

    // What another connection finds on disk: the values of the first commit, nothing later.
    void expectOldValuesOnDisk() {
        // A second, read-only connection bypasses the cache of the store under test, which already
        // holds the new values and would hide what is really on disk.
        PrefDatabase::OpenResult reader = PrefDatabase::open(path(), {.readOnly = true});
        ASSERT_EQ(reader.status, PrefDatabase::OpenStatus::Ok) << reader.reason;
        CachedPrefStore onDisk(std::move(reader.database), reader.rows);
        expectStoredKeys(onDisk, 10);
        // Exactly ten rows, so none of the keys 10 to 399 slipped in through a partly applied
        // commit.
        EXPECT_EQ(reader.rows.size(), 10u);
    }

    void recoverAndExpectNewValues(const log::Capture& capture) {
        // Nothing is set again before this call. The changes from the failed frames are still
        // pending, so this one commit has to write all 400 keys.
        ASSERT_TRUE(store().commitFrame());
        EXPECT_TRUE(capture.contains("preference store: saving works again"));
        EXPECT_EQ(store().transactionCount(), 2u);
        // Drops the store together with its cache, so the values checked next can only come from
        // the file.
        opened_.store.reset();
        StoreOpenResult reopened = open();
        EXPECT_TRUE(reopened.movedAsidePath.empty());
        EXPECT_EQ(reopened.store->getInt(longKey(0), -1), 104);
        EXPECT_EQ(reopened.store->getInt(longKey(399), -1), 399);
    }

    StoreOpenResult opened_;
};

TEST_F(FailingWrites, FullDiskKeepsTheOldValuesAndRecoversWhenThereIsRoom) {
    PrefDatabase& database = *store().database();
    // Caps the database at its present size. The 390 added long keys need more pages than that, so
    // the commits fail for lack of room without a real disk being filled.
    database.setMaxPageCount(database.pageCount());
    log::Capture capture;
    changeAndFailFrames(capture);
    expectOldValuesOnDisk();
    // Zero has to lift the cap, since the commit that follows needs the extra pages.
    database.setMaxPageCount(0);
    recoverAndExpectNewValues(capture);
}

TEST_F(FailingWrites, LockHeldElsewhereKeepsTheOldValuesAndRecoversWhenReleased) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, before any change is made. In write-ahead log mode a
    // writer does not block readers, so expectOldValuesOnDisk() can read while the lock is held.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    log::Capture capture;
    changeAndFailFrames(capture);
    expectOldValuesOnDisk();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    recoverAndExpectNewValues(capture);
}

TEST_F(FailingWrites, ReadOnlyConnectionLeavesTheFileAsItWas) {
    // Closes the writing store from SetUp before a store on a read-only connection takes its
    // place.
    opened_.store.reset();
    PrefDatabase::OpenResult reader = PrefDatabase::open(path(), {.readOnly = true});
    ASSERT_EQ(reader.status, PrefDatabase::OpenStatus::Ok) << reader.reason;
    opened_.store = std::make_unique<CachedPrefStore>(std::move(reader.database), reader.rows);
    expectStoredKeys(store(), 10);
    log::Capture capture;
    // The changes are set once and then tried five times, unlike in changeAndFailFrames(), so the
    // repeated failures come from pending changes alone.
    for (int i = 0; i < 10; ++i) store().setInt(longKey(i), 100 + 4);
    for (int i = 10; i < 400; ++i) store().setInt(longKey(i), i);
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store().commitFrame());
    EXPECT_EQ(countLines(capture, "preference store: could not save"), 1u);
    EXPECT_EQ(store().getInt(longKey(0), -1), 104);
    opened_.store.reset();

    StoreOpenResult reopened = open();
    EXPECT_TRUE(reopened.movedAsidePath.empty());
    expectStoredKeys(*reopened.store, 10);
    EXPECT_FALSE(reopened.store->hasKey(longKey(10)));
}

// Permissions do not stop the superuser, so this case runs only where they take effect.
TEST_F(FailingWrites, ReadOnlyFileAndFolder) {
    // Permissions are checked when a file is opened, so a store left open would keep its right to
    // write.
    opened_.store.reset();
    using p = fs::perms;
    fs::permissions(path(), p::owner_read);
    // With the folder closed to writing as well, SQLite cannot create its side files next to the
    // database.
    fs::permissions(folder_.path(), p::owner_read | p::owner_exec);
    const std::string probe = folder_.file("probe");
    if (std::ofstream(probe).good()) {
        fs::remove(probe);
        fs::permissions(folder_.path(), p::owner_all);
        GTEST_SKIP() << "this user can write to a read-only folder (running as root?)";
    }

    log::Capture capture;
    StoreOpenResult readOnly = open();
    // Counts as persistent because the values come from the file; that nothing can be saved shows
    // only when commitFrame() fails.
    EXPECT_TRUE(readOnly.persistent);
    EXPECT_TRUE(readOnly.movedAsidePath.empty());
    expectStoredKeys(*readOnly.store, 10);
    readOnly.store->setInt(longKey(0), 104);
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(readOnly.store->commitFrame());
    EXPECT_EQ(countLines(capture, "preference store: could not save"), 1u);
    EXPECT_EQ(readOnly.store->getInt(longKey(0), -1), 104);
    readOnly.store.reset();

    fs::permissions(folder_.path(), p::owner_all);
    fs::permissions(path(), p::owner_read | p::owner_write);
    StoreOpenResult reopened = open();
    EXPECT_TRUE(reopened.movedAsidePath.empty());
    // Key 0 is 0 again: the 104 lived only in the cache of the read-only store.
    expectStoredKeys(*reopened.store, 10);
}

TEST_F(DiskStore, LogGrowsUntilAnExplicitCheckpoint) {
    StoreOpenResult opened = open();
    auto& store = static_cast<CachedPrefStore&>(*opened.store);
    const PrefDatabase& database = *store.database();
    // More commits than SQLite's automatic checkpoint would allow (1000 pages) before it ran.
    uint32_t previousPages = 0;
    for (int frame = 1; frame <= 1100; ++frame) {
        store.setInt("frame", frame);
        ASSERT_TRUE(store.commitFrame());
        // Each commit adds at least one page to the log, so the count must rise strictly. A
        // fold-back at any point would make it fall or stand still and would name the frame.
        ASSERT_GT(database.walPages(), previousPages) << "the log was folded back at frame " << frame;
        previousPages = database.walPages();
    }
    // 1100 commits of at least one 4096-byte page each, plus frame headers, exceed the 4,096,000
    // bytes asked for here.
    EXPECT_GT(fs::file_size(path() + "-wal"), 1000u * 4096u);

    store.checkpoint();
    EXPECT_EQ(database.walPages(), 0u);
    // The checkpoint must cut the log file to nothing, not merely mark its pages as reusable. The
    // file itself still has to exist, as file_size throws otherwise.
    EXPECT_EQ(fs::file_size(path() + "-wal"), 0u);
    opened.store.reset();
    EXPECT_EQ(open().store->getInt("frame", 0), 1100);
}

TEST_F(DiskStore, FileIsInWriteAheadLogMode) {
    makeStoredFile(1);
    sqlite3* db = nullptr;
    // The journal mode is recorded in the database file, so a plain connection that sets nothing
    // itself still reports it.
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// An intact database on a full disk: what is stored is read and shown, and the player is told
// that changes cannot be saved; with room again, saving works.
TEST(FullDiskAtOpen, ReadsWhatIsStoredAndSaysChangesCannotBeSaved) {
    test::FullDisk disk;
    if (!disk.available()) GTEST_SKIP() << "mounting a small file system needs the superuser";
    const std::string path = disk.file("prefs.db");
    {
        StoreOpenResult opened = openPrefStore(path);
        ASSERT_TRUE(opened.persistent);
        opened.store->setInt("StateNumber", 5);
        ASSERT_TRUE(opened.store->commitFrame());
        opened.store->checkpoint();
    }
    // The store is closed and its value is in the main file by now, so only the next open meets
    // the full disk.
    disk.fill();
    {
        log::Capture capture;
        StoreOpenResult opened = openPrefStore(path);
        EXPECT_TRUE(opened.persistent);
        EXPECT_TRUE(opened.movedAsidePath.empty());
        EXPECT_EQ(opened.store->getInt("StateNumber", 1), 5) << "the stored story state, not the default";
        EXPECT_TRUE(capture.contains("the disk is full")) << "no log line";
        EXPECT_TRUE(capture.contains("changes will not be saved"));
        EXPECT_EQ(opened.store->takeProblems(), std::vector<StoreProblem>{StoreProblem::CannotSave});
        opened.store->setInt("StateNumber", 6);
        EXPECT_FALSE(opened.store->commitFrame());
        // The failed commit adds no second report, because CannotSave was already handed out after
        // opening.
        EXPECT_TRUE(opened.store->takeProblems().empty()) << "told once";
    }
    disk.makeRoom();
    StoreOpenResult opened = openPrefStore(path);
    // The 6 set on the full disk was never written, so the old 5 is still there.
    EXPECT_EQ(opened.store->getInt("StateNumber", 1), 5);
    opened.store->setInt("StateNumber", 6);
    EXPECT_TRUE(opened.store->commitFrame());
    EXPECT_TRUE(opened.store->takeProblems().empty());
}

// What a crash leaves: the database with its write-ahead log, copied while the game had it open.
class CrashCopy : public DiskStore {
protected:
    // Key 7 shows the layers: the main file holds 7, and the log holds 107, 207 and 307 from three
    // separate commits. The value read later therefore tells how many of them survived.
    void SetUp() override {
        StoreOpenResult opened = open();
        for (int i = 0; i < 20; ++i) opened.store->setInt(longKey(i), i);
        ASSERT_TRUE(opened.store->commitFrame());
        opened.store->checkpoint();  // these are in the database file itself
        for (int frame = 1; frame <= 3; ++frame) {
            for (int i = 0; i < 20; ++i) opened.store->setInt(longKey(i), 100 * frame + i);
            ASSERT_TRUE(opened.store->commitFrame());  // these only in the log
        }
        // Copied while `opened` is still alive, since closing the last connection normally folds
        // the log into the database and removes it. Overwriting is allowed because a test runs
        // SetUp() more than once.
        fs::copy_file(path(), copy(), fs::copy_options::overwrite_existing);
        fs::copy_file(path() + "-wal", copy() + "-wal", fs::copy_options::overwrite_existing);
    }
    std::string copy() const { return folder_.file("copy.db"); }
    // Inside this class log() is a function, yet log::Capture still means the namespace: name
    // lookup in front of :: ignores functions.
    std::string log() const { return copy() + "-wal"; }
    void damageLogAt(size_t offset, size_t length) {
        std::string bytes = readFile(log());
        ASSERT_LT(offset + length, bytes.size());
        // XOR with a nonzero value changes each byte it touches, whatever was there, so the damage
        // cannot turn out to be a no-op.
        for (size_t i = offset; i < offset + length; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        writeFile(log(), bytes);
    }
};

TEST_F(CrashCopy, AnIntactLogKeepsItsChangesWithoutAWord) {
    log::Capture capture;
    StoreOpenResult opened = openPrefStore(copy());
    EXPECT_EQ(opened.store->getInt(longKey(7), -1), 307);
    EXPECT_FALSE(capture.contains("lost"));
    EXPECT_TRUE(opened.store->takeProblems().empty());
}

TEST_F(CrashCopy, ADamagedLogIsDiscardedWithALineSayingRecentChangesWereLost) {
    const struct {
        const char* what;
        bool fromTheEnd;
        size_t offset;  // into the log (its header is 32 bytes), or back from its end
        int expectedValue;
    } cases[] = {
        {"the header", false, 8, 7},         // every change in the log is gone
        {"the last frame", true, 500, 207},  // the last commit is gone, the others stay
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the copy and its log for each case, because opening the damaged copy below
        // changes both.
        SetUp();
        // Offset 8 lies in the log's 32-byte header, so no frame counts and key 7 falls back to 7.
        // Counting 500 back from the end lands in the last frame's page, whose checksum then
        // fails; that loses only the third commit and leaves 207.
        damageLogAt(c.fromTheEnd ? fs::file_size(log()) - c.offset : c.offset, 4);
        log::Capture capture;
        StoreOpenResult opened = openPrefStore(copy());
        ASSERT_TRUE(opened.persistent);
        EXPECT_EQ(opened.store->getInt(longKey(7), -1), c.expectedValue);
        EXPECT_EQ(countLines(capture, "the latest changes were lost"), 1u);
        EXPECT_EQ(opened.store->takeProblems(), std::vector<StoreProblem>{StoreProblem::RecentLost});
        opened.store.reset();
        log::Capture again;
        StoreOpenResult reopened = openPrefStore(copy());
        EXPECT_FALSE(again.contains("lost")) << "said once, for the log that was damaged";
    }
}

// Two games on one data folder: each commit of one may find the other's transaction in the way.
// Each cause is logged the first time and then at 10, 100, 1000 failures, not every time.
TEST_F(FailingWrites, ASecondGameOnTheSameFolderDoesNotFloodTheLog) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &other), SQLITE_OK);
    log::Capture capture;
    int failed = 0;
    for (int frame = 0; frame < 2400; ++frame) {
        // Even frames find the lock taken and odd ones do not, so 1200 of 2400 commits fail, each
        // followed by one that works. The failures must be counted across those successes, or the
        // count would never reach 10.
        bool otherWriting = frame % 2 == 0;
        if (otherWriting) {
            ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        store().setInt("frame", frame);
        failed += !store().commitFrame();
        if (otherWriting) sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(other);
    EXPECT_EQ(failed, 1200);
    EXPECT_EQ(countLines(capture, "preference store: could not save"), 1u);
    EXPECT_EQ(countLines(capture, "saving has now failed"), 3u);  // 10, 100, 1000
    EXPECT_EQ(countLines(capture, "saving works again"), 1u);
    // One first failure, three milestones and one recovery make five lines, so nothing else may
    // have been logged.
    EXPECT_LE(capture.lines().size(), 5u);
    EXPECT_EQ(store().takeProblems(), std::vector<StoreProblem>{StoreProblem::SavingFailed});
}

// Many writes inside one long scene: the log is folded into the database by the store's own
// thread once it passes its size, so it stays bounded and no frame pays for a checkpoint. The
// frames leave the disk a moment between them, as frames of play do.
TEST_F(DiskStore, ALongSceneOfWritesKeepsTheLogBounded) {
    StoreOpenResult opened = open();
    // The database reference taken from this store is valid only while the store lives, so it is
    // not used after the reset further down.
    auto& store = static_cast<CachedPrefStore&>(*opened.store);
    PrefDatabase& database = *store.database();
    uintmax_t largestLog = 0;
    for (int frame = 1; frame <= 3000; ++frame) {
        // Eight keys lying 37 apart are written per frame, and the start moves by one each time.
        // Over 37 frames this covers keys 0 to 295, so the writes are spread over the table's
        // pages.
        for (int i = 0; i < 8; ++i) store.setInt(longKey(i * 37 + frame % 37), frame);
        // While the checkpoint holds writes off for its last moment, a frame's changes wait for the next.
        store.commitFrame();
        // A sample every 100 frames is enough to notice a log that keeps growing.
        if (frame % 100 == 0) largestLog = std::max(largestLog, fs::file_size(path() + "-wal"));
        usleep(500);
    }
    // Without the background checkpoint these 3000 commits make a log of about 60 MB.
    EXPECT_GT(database.backgroundCheckpoints(), 0u);
    EXPECT_LT(largestLog, 24u * 1024 * 1024);
    EXPECT_EQ(database.takeBackgroundError(), "");
    while (!store.commitFrame()) usleep(500);
    // The loop above repeats until a commit succeeds, as the last frames may have been held off by
    // a checkpoint; without it the final value could still be pending at the close.
    EXPECT_FALSE(store.hasPendingChanges());
    opened.store.reset();
    StoreOpenResult reopened = open();
    // 3000 % 37 is 3, so key 3 is the first key written in the last frame and must hold 3000.
    EXPECT_EQ(reopened.store->getInt(longKey(3000 % 37), -1), 3000);
}

TEST(StoreProblems, AreToldOnceEachWhenTheStoreStartsBadly) {
    test::TempFolder folder;
    writeFile(folder.file("blocker"), "a file where a folder should be");
    StoreOpenResult unusable = openPrefStore(folder.file("blocker/prefs.db"));
    EXPECT_EQ(unusable.store->takeProblems(), std::vector<StoreProblem>{StoreProblem::CannotOpen});
    // takeProblems() hands the list over and empties it, so asking again gives nothing.
    EXPECT_TRUE(unusable.store->takeProblems().empty());

    writeFile(folder.file("damaged.db"), garbage(8192, 9));
    StoreOpenResult fresh = openPrefStore(folder.file("damaged.db"));
    EXPECT_TRUE(fresh.persistent);
    EXPECT_EQ(fresh.store->takeProblems(), std::vector<StoreProblem>{StoreProblem::StartedFresh});
}

// Puts an environment variable back to its earlier state when the scope ends, even if a failed
// ASSERT leaves the test early. The environment is shared by the whole process, so a change would
// otherwise reach later tests.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : name_(name) {
        // Copied into a string because the pointer from getenv may become invalid once the
        // variable is changed. An empty saved_ means the variable was not set, and the destructor
        // then unsets it.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~ScopedEnv() { set(saved_); }
    void set(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DefaultDataDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
    // .local/share under HOME; nullopt and "" are separate cases because an unset variable and an
    // empty one look different to getenv.
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/mutantcity"},
        {std::nullopt, "/home/player/.local/share/mutantcity"},
        {"", "/home/player/.local/share/mutantcity"},
        {"relative/path", "/home/player/.local/share/mutantcity"},
    };
    ScopedEnv xdg("XDG_DATA_HOME");
    ScopedEnv home("HOME");
    // HOME is fixed as well, so the expected paths do not depend on the user running the tests.
    home.set("/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        xdg.set(c.xdg);
        EXPECT_EQ(defaultDataDirectory("mutantcity"), c.expected);
    }
}

}  // namespace
}  // namespace mc
