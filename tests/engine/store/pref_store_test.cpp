// What the store answers, and when it writes, the same in memory and on disk. On disk every check
// is repeated after closing and reopening the file, so the answer came from the database.
#include "engine/store/pref_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/cached_pref_store.h"
#include "temp_folder.h"

namespace mc {
namespace {

// Chooses in StoreOnBackend::open() between a store that lives only in memory and one opened on a
// file.
enum class Backend { Memory, Disk };

std::string backendName(Backend backend) { return backend == Backend::Memory ? "Memory" : "Disk"; }

// Lets one test body run on both kinds of store. On disk, commitAndReopen() replaces the store
// object, so a reference taken from store() before that call must not be used after it.
class StoreOnBackend {
public:
    explicit StoreOnBackend(Backend backend) : backend_(backend) { store_ = open(); }

    PrefStore& store() { return *store_; }
    bool onDisk() const { return backend_ == Backend::Disk; }

    // Commits; on disk also closes and reopens, so what the store answers next was read from the file.
    void commitAndReopen() {
        ASSERT_TRUE(store_->commitFrame());
        // The memory store would lose its contents if it were replaced, so it stays, and the
        // checks that follow ask the same object again.
        if (!onDisk()) return;
        // Destroyed before the next open, since assigning directly would open the second
        // connection while the first still holds the file.
        store_.reset();
        store_ = open();
    }

private:
    std::unique_ptr<PrefStore> open() {
        if (backend_ == Backend::Memory) return makeMemoryPrefStore();
        StoreOpenResult opened = openPrefStore(folder_.file("prefs.db"));
        // Non-fatal checks, because GoogleTest's fatal ones cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(opened.persistent);
        EXPECT_TRUE(opened.movedAsidePath.empty());
        return std::move(opened.store);
    }

    // Declared before store_, so it is destroyed after it and the store closes while its folder
    // object still exists.
    test::TempFolder folder_;
    Backend backend_;
    std::unique_ptr<PrefStore> store_;
};

// One write as data, so a table can list a sequence of them. Which setter runs depends only on
// whether intValue is set.
struct Write {
    std::string key;
    std::optional<int32_t> intValue;  // a float write when empty
    float floatValue = 0.0f;
};

Write intWrite(std::string key, int32_t value) { return {std::move(key), value, 0.0f}; }
Write floatWrite(std::string key, float value) { return {std::move(key), std::nullopt, value}; }

void apply(PrefStore& store, const Write& write) {
    if (write.intValue) {
        store.setInt(write.key, *write.intValue);
    } else {
        store.setFloat(write.key, write.floatValue);
    }
}

// The writes are applied in order, then the one key is read. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct TypeCase {
    std::string name;
    std::vector<Write> writes;
    std::string key;
    std::optional<PrefValue> expected;  // empty: the key reads as absent
};

// Reads `key` both ways, with defaults that no case writes, and checks each answer.
void expectReads(const PrefStore& store, const TypeCase& c) {
    constexpr int32_t intDefault = -7777;
    constexpr float floatDefault = 12.5f;
    EXPECT_EQ(store.hasKey(c.key), c.expected.has_value());
    // A present key still gives the caller's default when asked for the other type. After an int 3
    // and then a float 3.5 under one key, getInt answers -7777 and getFloat 3.5.
    const bool isInt = c.expected && c.expected->kind == PrefKind::Int;
    const bool isFloat = c.expected && c.expected->kind == PrefKind::Float;
    EXPECT_EQ(store.getInt(c.key, intDefault), isInt ? c.expected->asInt() : intDefault);
    // Compared as bits, because == would call 0.0 and -0.0 equal and a NaN different from itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat(c.key, floatDefault)),
              isFloat ? c.expected->bits : std::bit_cast<uint32_t>(floatDefault));
}

const std::vector<TypeCase>& typeCases() {
    static const std::vector<TypeCase> cases = {
        {"NeverWritten", {}, "volume", std::nullopt},
        {"OtherKeyWritten", {intWrite("music", 1)}, "volume", std::nullopt},
        {"Int", {intWrite("Level", 42)}, "Level", PrefValue::ofInt(42)},
        {"IntMin",
         {intWrite("a", std::numeric_limits<int32_t>::min())},
         "a",
         PrefValue::ofInt(std::numeric_limits<int32_t>::min())},
        {"IntMax",
         {intWrite("a", std::numeric_limits<int32_t>::max())},
         "a",
         PrefValue::ofInt(std::numeric_limits<int32_t>::max())},
        {"FloatThird", {floatWrite("sens", 1.0f / 3.0f)}, "sens", PrefValue::ofFloat(1.0f / 3.0f)},
        {"FloatNegativeZero", {floatWrite("z", -0.0f)}, "z", PrefValue::ofFloat(-0.0f)},
        {"FloatSubnormal",
         {floatWrite("z", std::numeric_limits<float>::denorm_min())},
         "z",
         PrefValue::ofFloat(std::numeric_limits<float>::denorm_min())},
        {"FloatMax",
         {floatWrite("z", std::numeric_limits<float>::max())},
         "z",
         PrefValue::ofFloat(std::numeric_limits<float>::max())},
        {"FloatInfinity",
         {floatWrite("z", -std::numeric_limits<float>::infinity())},
         "z",
         PrefValue::ofFloat(-std::numeric_limits<float>::infinity())},
        {"FloatNanPayload",
         {floatWrite("z", std::bit_cast<float>(0x7FC01234u))},
         "z",
         PrefValue{PrefKind::Float, 0x7FC01234u}},
        {"IntThenFloat", {intWrite("k", 3), floatWrite("k", 3.5f)}, "k", PrefValue::ofFloat(3.5f)},
        {"FloatThenInt", {floatWrite("k", 3.5f), intWrite("k", 3)}, "k", PrefValue::ofInt(3)},
        {"LaterWriteWins", {intWrite("k", 1), intWrite("k", 2)}, "k", PrefValue::ofInt(2)},
        {"EmptyKey", {intWrite("", 5)}, "", PrefValue::ofInt(5)},
        {"UpperCaseKey", {intWrite("SS", 1), intWrite("ss", 2)}, "SS", PrefValue::ofInt(1)},
        {"LowerCaseKey", {intWrite("SS", 1), intWrite("ss", 2)}, "ss", PrefValue::ofInt(2)},
        {"MixedCaseKeyAbsent", {intWrite("SS", 1), intWrite("ss", 2)}, "Ss", std::nullopt},
        {"NonAsciiKey", {floatWrite("Ses D\xC3\xBCzeyi", 0.25f)}, "Ses D\xC3\xBCzeyi", PrefValue::ofFloat(0.25f)},
    };
    return cases;
}

// Combines every backend with every case, so a row added to typeCases() is tested both in memory
// and on disk.
class PrefStoreTypes : public ::testing::TestWithParam<std::tuple<Backend, TypeCase>> {};

TEST_P(PrefStoreTypes, ReadsBackWhatWasWrittenAsItsOwnTypeOnly) {
    const auto& [backend, c] = GetParam();
    StoreOnBackend s(backend);
    for (const Write& write : c.writes) apply(s.store(), write);
    // Checked before any commit as well: a write must be readable at once, not only after it is
    // saved.
    expectReads(s.store(), c);
    s.commitAndReopen();
    expectReads(s.store(), c);
}

INSTANTIATE_TEST_SUITE_P(Table, PrefStoreTypes,
                         ::testing::Combine(::testing::Values(Backend::Memory, Backend::Disk),
                                            ::testing::ValuesIn(typeCases())),
                         [](const auto& info) {
                             // Gives names such as Memory_IntMin and Disk_IntMin.
                             return backendName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

class PrefStoreBehaviour : public ::testing::TestWithParam<Backend> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // used in a member initialiser.
    StoreOnBackend s{GetParam()};
};

TEST_P(PrefStoreBehaviour, CommitsOnlyWhenSomethingChanged) {
    PrefStore& store = s.store();
    // A commit with nothing to save succeeds but does not count as a transaction.
    ASSERT_TRUE(store.commitFrame());
    EXPECT_EQ(store.transactionCount(), 0u);

    for (int i = 0; i < 75; ++i) {
        if (i % 2) {
            store.setInt("key" + std::to_string(i), i);
        } else {
            store.setFloat("key" + std::to_string(i), i * 0.5f);
        }
    }
    ASSERT_TRUE(store.commitFrame());
    EXPECT_EQ(store.transactionCount(), 1u);

    const PrefDatabase* database = static_cast<CachedPrefStore&>(store).database();
    // Only the disk store has a database behind it, so the log is compared on that backend alone.
    ASSERT_EQ(database != nullptr, s.onDisk());
    const uint32_t walPagesBefore = database ? database->walPages() : 0;
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 75; ++i) {
            if (i % 2) {
                // Sets exactly the values that are already stored. The store has to notice that
                // they are equal, or each of these three frames would cost a transaction.
                store.setInt("key" + std::to_string(i), i);
            } else {
                store.setFloat("key" + std::to_string(i), i * 0.5f);
            }
        }
        ASSERT_TRUE(store.commitFrame());
    }
    EXPECT_EQ(store.transactionCount(), 1u);
    if (database) {
        EXPECT_EQ(database->walPages(), walPagesBefore) << "nothing was written to the log";
    }

    // Both keys are odd, so they hold the ints 1 and 3, and 100 is a real change to each.
    store.setInt("key1", 100);
    store.setInt("key3", 100);
    ASSERT_TRUE(store.commitFrame());
    EXPECT_EQ(store.transactionCount(), 2u) << "two changes in one frame are one transaction";
}

TEST_P(PrefStoreBehaviour, ChangeIsJudgedByTypeAndBits) {
    struct ChangeCase {
        const char* name;
        Write first;
        Write second;
        bool changes;
    };
    // A NaN never equals itself under ==, so a store comparing floats that way would see a change
    // on every write of this value.
    const float nan = std::bit_cast<float>(0x7FC00001u);
    const ChangeCase cases[] = {
        {"same int", intWrite("", 5), intWrite("", 5), false},
        {"other int", intWrite("", 5), intWrite("", 6), true},
        {"same float", floatWrite("", 1.5f), floatWrite("", 1.5f), false},
        {"int to equal float", intWrite("", 5), floatWrite("", 5.0f), true},
        {"float to equal int", floatWrite("", 5.0f), intWrite("", 5), true},
        {"zero to negative zero", floatWrite("", 0.0f), floatWrite("", -0.0f), true},
        {"same NaN", floatWrite("", nan), floatWrite("", nan), false},
        {"int zero to float zero", intWrite("", 0), floatWrite("", 0.0f), true},
    };
    PrefStore& store = s.store();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Write first = c.first;
        Write second = c.second;
        // The table leaves the keys empty. Using the case's name for both writes makes them meet
        // on one key and keeps the cases apart in the shared store.
        first.key = second.key = c.name;
        apply(store, first);
        ASSERT_TRUE(store.commitFrame());
        // Taken after the first write is committed, so the difference below counts only the
        // second.
        const uint64_t before = store.transactionCount();
        apply(store, second);
        ASSERT_TRUE(store.commitFrame());
        EXPECT_EQ(store.transactionCount() - before, c.changes ? 1u : 0u);
    }
}

TEST_P(PrefStoreBehaviour, DeleteAllForgetsEverythingStored) {
    PrefStore& store = s.store();
    store.setInt("Level", 4);
    store.setFloat("Volume", 0.8f);
    s.commitAndReopen();
    // Fetched again, because on disk the reopen destroyed the object that store refers to.
    PrefStore& reopened = s.store();
    ASSERT_EQ(reopened.getInt("Level", 0), 4);

    reopened.deleteAll();
    EXPECT_FALSE(reopened.hasKey("Level"));
    EXPECT_EQ(reopened.getFloat("Volume", 1.0f), 1.0f);
    const uint64_t before = reopened.transactionCount();
    ASSERT_TRUE(reopened.commitFrame());
    // The pending delete alone makes the commit write. If only changed keys counted, the old
    // values would return on the next open.
    EXPECT_EQ(reopened.transactionCount(), before + 1) << "a delete with no sets is still a write";

    s.commitAndReopen();
    EXPECT_FALSE(s.store().hasKey("Level"));
    EXPECT_FALSE(s.store().hasKey("Volume"));
}

TEST_P(PrefStoreBehaviour, DeleteAllKeepsOnlyTheSetsThatFollowIt) {
    PrefStore& store = s.store();
    store.setInt("a", 1);
    store.setInt("b", 2);
    ASSERT_TRUE(store.commitFrame());
    const uint64_t before = store.transactionCount();

    store.setInt("a", 5);  // made before the delete, so it goes too
    store.deleteAll();
    store.setInt("b", 2);  // the value it had before the delete: still a change now
    store.setFloat("c", 3.0f);
    ASSERT_TRUE(store.commitFrame());
    // The delete and the two sets after it are saved in one transaction, so the disk never holds
    // the state between them.
    EXPECT_EQ(store.transactionCount(), before + 1);

    s.commitAndReopen();
    // Neither the stored 1 nor the pending 5 may come back: the delete removes saved values and
    // earlier unsaved sets alike.
    EXPECT_FALSE(s.store().hasKey("a"));
    EXPECT_EQ(s.store().getInt("b", 0), 2);
    EXPECT_EQ(s.store().getFloat("c", 0.0f), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefStoreBehaviour, ::testing::Values(Backend::Memory, Backend::Disk),
                         [](const auto& info) { return backendName(info.param); });

}  // namespace
}  // namespace mc
