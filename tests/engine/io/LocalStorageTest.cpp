#include "engine/io/LocalStorage.h"

#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

using engine::LocalStorage;

struct LocalStorageTest : testing::Test {
    // What another process would find.
    std::optional<std::string> onDisk(std::string_view key) const {
        LocalStorage other;
        other.open(file);
        return other.getItem(key);
    }

    std::filesystem::path file = test::scratchFolder() / "data.db";
    LocalStorage storage;
};

TEST_F(LocalStorageTest, AnyTextIsOnDiskWhenTheCallReturns) {
    storage.open(file);
    const std::string hostile("'); DROP TABLE data; --\0澡", 27);
    storage.setItem(hostile, "first");
    storage.setItem(hostile, hostile);
    storage.setItem("empty", {});
    EXPECT_EQ(onDisk(hostile), hostile);
    EXPECT_EQ(onDisk("empty"), "");
    storage.removeItem(hostile);
    EXPECT_EQ(onDisk(hostile), std::nullopt);
}

TEST_F(LocalStorageTest, ATransactionIsAllOrNothing) {
    storage.open(file);
    storage.transaction([&] {
        storage.transaction([&] { storage.setItem("a", "1"); });
        EXPECT_EQ(onDisk("a"), std::nullopt);
        storage.setItem("b", "1");
    });
    const auto interrupted = [&] {
        storage.setItem("a", "2");
        throw std::runtime_error("interrupted");
    };
    EXPECT_THROW(storage.transaction(interrupted), std::runtime_error);
    storage.setItem("c", "1");
    for (const char* key : {"a", "b", "c"})
        EXPECT_EQ(onDisk(key), "1") << key;
}

TEST_F(LocalStorageTest, TwoThreadsShareIt) {
    storage.open(file);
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
    torn.replace(torn.size() / 2, torn.size() / 2, torn.size() / 2, 'x');
    const std::string foreign(500, 'y');

    for (const std::string& bytes : {torn, foreign}) {
        test::writeFile("data.db", bytes);
        storage.open(file);
        EXPECT_EQ(storage.getItem("key"), std::nullopt);
        storage.setItem("key", "new");
        EXPECT_EQ(onDisk("key"), "new");
    }
    EXPECT_EQ(engine::files::read(file.string() + ".damaged-1"), torn);
    EXPECT_EQ(engine::files::read(file.string() + ".damaged-2"), foreign);
    EXPECT_TRUE(test::logged("is damaged"));
}

TEST_F(LocalStorageTest, WithoutAFileItLastsForTheRun) {
    storage.open(test::scratchFolder() / "absent/data.db");
    storage.setItem("key", "kept");
    EXPECT_EQ(storage.getItem("key"), "kept");
    EXPECT_TRUE(test::logged("nothing will be saved"));
}

} // namespace
