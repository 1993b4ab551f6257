/*
 * Checks the storage from outside as well as through its own calls: onDisk opens a second
 * LocalStorage on the same file, so it sees what was really committed. The first tests cover plain
 * writes, transactions and threads. The later ones put a damaged, foreign, read-only or full file
 * in the way, and expect the old bytes to be kept under another name or the new texts to be held
 * in memory until they can be written. The fixture counts the calls to the failure handler, as the
 * player is to be told once and not at each write.
 */
#include "engine/io/LocalStorage.h"

#include "engine/io/Files.h"
#include "support/DiskFault.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using engine::LocalStorage;
using test::DiskFault;
namespace fs = std::filesystem;

// A file as another program, or another version of the game, would leave it.
void makeFile(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // A failed assertion here leaves this helper and not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

struct LocalStorageTest : testing::Test {
    // What another process would find.
    std::optional<std::string> onDisk(std::string_view key) const {
        LocalStorage other;
        other.open(file);
        return other.getItem(key);
    }

    // Counts the times that the storage tells of a write that failed.
    void countFailures(LocalStorage& which) {
        // The handler reads the fixture's file when it is called, not when it is set, so a test
        // that moves to another path must assign file before a write can fail.
        which.setWriteFailedHandler([this](const fs::path& failed) {
            EXPECT_EQ(failed, file);
            ++failures;
        });
    }

    fs::path file = test::scratchFolder() / "data.db";
    LocalStorage storage;
    int failures = 0;
};

TEST_F(LocalStorageTest, AnyTextIsOnDiskWhenTheCallReturns) {
    storage.open(file);
    // The length is given because the text holds a NUL: 23 characters of SQL, the NUL and the
    // three UTF-8 bytes of the last character make 27. Without it the string would end at the NUL.
    const std::string hostile("'); DROP TABLE data; --\0澡", 27);
    storage.setItem(hostile, "first");
    storage.setItem(hostile, hostile);
    // An empty text is a value of its own: it is read back as "", where a removed key gives
    // nullopt.
    storage.setItem("empty", {});
    EXPECT_EQ(onDisk(hostile), hostile);
    EXPECT_EQ(onDisk("empty"), "");
    storage.removeItem(hostile);
    EXPECT_EQ(onDisk(hostile), std::nullopt);
}

TEST_F(LocalStorageTest, ATransactionIsAllOrNothing) {
    storage.open(file);
    storage.transaction([&] {
        // The inner transaction joins the outer one, so its end commits nothing: "a" is still
        // absent on disk until the outer one returns.
        storage.transaction([&] { storage.setItem("a", "1"); });
        EXPECT_EQ(onDisk("a"), std::nullopt);
        storage.setItem("b", "1");
    });
    const auto interrupted = [&] {
        storage.setItem("a", "2");
        throw std::runtime_error("interrupted");
    };
    // The exception passes through to the caller and "a" goes back from "2" to "1". The write of
    // "c" then shows that no transaction was left open behind it.
    EXPECT_THROW(storage.transaction(interrupted), std::runtime_error);
    storage.setItem("c", "1");
    for (const char* key : {"a", "b", "c"})
        EXPECT_EQ(onDisk(key), "1") << key;
}

TEST_F(LocalStorageTest, TwoThreadsShareIt) {
    storage.open(file);
    // Each round reads the tally and writes it back one mark longer. Two threads of 10 rounds must
    // leave 20 marks; if both could read the same tally before either wrote, a mark would be lost.
    const auto count = [&] {
        for (int round = 0; round < 10; ++round)
            storage.transaction([&] { storage.setItem("tally", storage.getItem("tally").value_or("") + '|'); });
    };
    std::thread second(count);
    count();
    second.join();
    EXPECT_EQ(onDisk("tally"), std::string(20, '|'));
}

TEST_F(LocalStorageTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
    storage.open(file);
    storage.setItem("key", "old");
    std::string torn = *engine::files::read(file.string());
    // Overwrites the second half with x, so the file still starts as a database and fails further
    // in. The foreign bytes below are no database from the start.
    torn.replace(torn.size() / 2, torn.size() / 2, torn.size() / 2, 'x');
    const std::string foreign(500, 'y');

    for (const std::string& bytes : {torn, foreign}) {
        test::writeFile("data.db", bytes);
        storage.open(file);
        EXPECT_EQ(storage.getItem("key"), std::nullopt);
        storage.setItem("key", "new");
        EXPECT_EQ(onDisk("key"), "new");
    }
    // The number goes up with each file set aside, so the second damaged file does not replace the
    // first.
    EXPECT_EQ(engine::files::read(file.string() + ".damaged-1"), torn);
    EXPECT_EQ(engine::files::read(file.string() + ".damaged-2"), foreign);
    EXPECT_TRUE(test::logged("is damaged"));
}

TEST_F(LocalStorageTest, WithoutAFileItLastsForTheRun) {
    // The folder "absent" is never made, so SQLite can neither open nor create the file in it.
    storage.open(test::scratchFolder() / "absent/data.db");
    storage.setItem("key", "kept");
    EXPECT_EQ(storage.getItem("key"), "kept");
    EXPECT_TRUE(test::logged("data.db: unable to open database file; what is saved is kept for this run only"));
}

} // namespace

namespace {

struct OtherForm {
    const char* name;
    const char* sql;
};

// Each of these opens and reads, and would take no write, or would turn "007" into 7.
const OtherForm kOtherForms[] = {
    {"a column more", "CREATE TABLE data (key TEXT PRIMARY KEY, value TEXT, since INTEGER NOT NULL);"
                      "INSERT INTO data VALUES ('key', 'old', 1)"},
    {"no primary key", "CREATE TABLE data (key TEXT, value TEXT); INSERT INTO data VALUES ('key', 'old')"},
    {"numbers for texts",
     "CREATE TABLE data (key TEXT PRIMARY KEY, value INTEGER); INSERT INTO data VALUES ('key', 1)"},
    {"a view", "CREATE TABLE base (k, v); INSERT INTO base VALUES ('key', 'old');"
               "CREATE VIEW data AS SELECT k AS key, v AS value FROM base"},
};

// GoogleTest calls this to show the parameter in its messages, which then give the form's name.
void PrintTo(const OtherForm& form, std::ostream* out) {
    *out << form.name;
}

class LocalStorageOtherForm : public LocalStorageTest, public testing::WithParamInterface<OtherForm> {};

TEST_P(LocalStorageOtherForm, IsSetAsideAndANewOneBegun) {
    makeFile(file, GetParam().sql);
    // Read before the storage opens the file, to show below that setting it aside changes no byte.
    const std::optional<std::string> before = engine::files::read(file.string());
    countFailures(storage);
    storage.open(file);
    EXPECT_EQ(storage.getItem("key"), std::nullopt);
    storage.setItem("key", "007");
    EXPECT_EQ(onDisk("key"), "007");
    // Setting a file aside is no failed write, so the handler must stay silent.
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(engine::files::read(file.string() + ".damaged-1"), before);
    EXPECT_TRUE(test::logged(file.string() + ": its table is of another form; it is kept as data.db.damaged-1"));
}

// Test names may hold letters, digits and underscores, so "no primary key" becomes
// "no_primary_key".
INSTANTIATE_TEST_SUITE_P(, LocalStorageOtherForm, testing::ValuesIn(kOtherForms), [](const auto& form) {
    std::string name = form.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

TEST_F(LocalStorageTest, AFileThatCanBeReadAndNotWrittenGoesOnInANewOne) {
    storage.open(file);
    storage.setItem("won", "3-2");
    storage.setItem("seen", "story");
    const std::optional<std::string> before = engine::files::read(file.string());
    {
        // The fault lasts for this block, and the storage is opened again within it so that it
        // meets the file as read-only. The texts are checked after it has ended.
        const DiskFault readOnly(file, DiskFault::Kind::ReadOnly);
        storage.open(file);
        storage.setItem("seen", "help");
    }
    EXPECT_EQ(engine::files::read(file.string() + ".unwritable-1"), before);
    EXPECT_TRUE(test::logged(file.string() + ": it cannot be written (attempt to write a readonly database); it is "
                                             "kept as data.db.unwritable-1, and a new one begun with its texts"));
    EXPECT_EQ(onDisk("won"), "3-2");
    EXPECT_EQ(onDisk("seen"), "help");
}

// Where the rights to a file count, that is, not for root.
TEST_F(LocalStorageTest, WithoutTheRightToWrite) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write whatever the rights say";
    {
        LocalStorage before;
        before.open(file);
        before.setItem("won", "3-2");
    }
    fs::permissions(file, fs::perms::owner_read);
    storage.open(file);
    storage.setItem("seen", "help");
    EXPECT_EQ(onDisk("won"), "3-2");
    EXPECT_EQ(onDisk("seen"), "help");
    EXPECT_TRUE(fs::exists(file.string() + ".unwritable-1"));

    // Nor can it be set aside: what it holds is read, and what is written is kept.
    const fs::path folder = test::scratchFolder() / "locked";
    fs::create_directory(folder);
    {
        LocalStorage before;
        before.open(folder / "data.db");
        before.setItem("won", "3-2");
    }
    fs::permissions(folder / "data.db", fs::perms::owner_read);
    // Without the right to write to the folder, no file in it can be renamed or created, so the
    // storage can neither set the old file aside nor begin a new one.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    file = folder / "data.db";
    LocalStorage locked;
    countFailures(locked);
    locked.open(file);
    locked.setItem("seen", "help");
    locked.setItem("seen", "story");
    EXPECT_EQ(locked.getItem("won"), "3-2");
    EXPECT_EQ(locked.getItem("seen"), "story");
    // Two writes fail and the handler is called once.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(test::logged(file.string() + ": it cannot be written"));
    // Gives the right to write back, without which the folder could not be emptied.
    fs::permissions(folder, fs::perms::owner_all);
}

// When the texts held back reach the disk once there is room: with the next write, or as the
// storage is destroyed.
enum class Landing { AtTheNextWrite, AsItCloses };

class LocalStorageFullDisk : public LocalStorageTest, public testing::WithParamInterface<Landing> {};

TEST_P(LocalStorageFullDisk, KeepsWhatItCouldNotWriteUntilItCan) {
    storage.open(file);
    storage.setItem("old", "1");
    storage.setItem("gone", "1");
    const std::string big(20'000, 'b'); // More than the pages that the file has left.
    {
        // Declared before the game's storage and so destroyed after it: the storage closes while
        // this object still stands.
        DiskFault full(file, DiskFault::Kind::Full);
        LocalStorage game;
        countFailures(game);
        game.open(file);
        // The small text would fit by itself, but it shares a transaction with the big one, so
        // neither reaches the disk.
        game.transaction([&] {
            game.setItem("small", "2");
            game.setItem("big", big);
        });
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(test::logged(file.string() + ": database or disk is full; what is not written is kept"));
        EXPECT_EQ(onDisk("small"), std::nullopt) << "a transaction is written whole or not at all";

        // These changes pile up on what is already held, and the last one for a key counts:
        // "small" goes from "2" to "3", and "old" is removed and then set again. Reads must show
        // the held state while the disk still has the earlier one.
        game.removeItem("gone");
        game.removeItem("old");
        game.setItem("old", "again");
        game.setItem("small", "3");
        EXPECT_EQ(failures, 1) << "the player is told once";
        EXPECT_EQ(game.getItem("big"), big);
        EXPECT_EQ(game.getItem("small"), "3");
        EXPECT_EQ(game.getItem("gone"), std::nullopt);
        EXPECT_EQ(game.getItem("old"), "again");
        EXPECT_EQ(onDisk("gone"), "1");

        full.makeRoom();
        if (GetParam() == Landing::AtTheNextWrite) {
            // One new write takes the held texts along with it. In the other case nothing is
            // written here, and the end of the block has to do it.
            game.setItem("after", "4");
            EXPECT_EQ(onDisk("big"), big);
            EXPECT_EQ(onDisk("after"), "4");
        }
    }
    EXPECT_TRUE(test::logged(file.string() + ": what could not be written before is written"));
    LocalStorage nextRun;
    nextRun.open(file);
    EXPECT_EQ(nextRun.getItem("big"), big);
    EXPECT_EQ(nextRun.getItem("small"), "3");
    EXPECT_EQ(nextRun.getItem("old"), "again");
    EXPECT_EQ(nextRun.getItem("gone"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, LocalStorageFullDisk, testing::Values(Landing::AtTheNextWrite, Landing::AsItCloses),
                         [](const auto& landing) {
                             return landing.param == Landing::AtTheNextWrite ? "AtTheNextWrite" : "AsItCloses";
                         });

TEST_F(LocalStorageTest, AHandlerSetLateIsToldAndWhatIsLeftAsItClosesIsNamed) {
    storage.open(file);
    storage.setItem("old", "1");
    const DiskFault full(file, DiskFault::Kind::Full);
    {
        LocalStorage game;
        game.open(file);
        game.setItem("big", std::string(20'000, 'b'));
        // Set after the write has failed, the handler is told at once, without waiting for another
        // write. The disk is still full when the block ends, so closing cannot save the text and
        // the log has to say so.
        countFailures(game);
        EXPECT_EQ(failures, 1);
    }
    EXPECT_TRUE(test::logged(file.string() + ": database or disk is full; texts that could not be written are lost"));
}

} // namespace
