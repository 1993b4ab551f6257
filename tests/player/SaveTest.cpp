/*
 * Checks how progress is saved, from the raw store up to the balance that the game shows. The
 * store keeps texts by key, the helper above it adds a digest to each protected value, and
 * Data::User announces changes of the diamonds. Tests write through one layer and read through
 * another, which exposes the exact keys and texts. A restart makes sure that a value comes from
 * the disk.
 */
#include "engine/io/Files.h"
#include "player/EndlessBoards.h"
#include "player/GlobalData.h"
#include "player/SqliteHelper.h"
#include "player/User.h"
#include "player/UserDataHelper.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <climits>

namespace {

Utils::SqliteHelper& store() {
    return Utils::SqliteHelper::shareSqliteHelper();
}

Utils::UserDataHelper& saved() {
    return Utils::UserDataHelper::getInstance();
}

TEST(SqliteHelper, ReadsTheLeadingNumberOrTheDefault) {
    EXPECT_TRUE(store().getBool("absent", true));
    // A number is read as far as it goes: "12abc" gives 12, while "x1" has none at its start and
    // gives the default. "+0" is a real zero, not a missing value.
    const std::pair<const char*, int> cases[] = {{"", 9}, {"x1", 9}, {"12abc", 12}, {" -4", -4}, {"+0", 0}};
    for (const auto& [text, number] : cases) {
        store().setString("key", text);
        EXPECT_EQ(store().getInt("key", 9), number) << text;
        EXPECT_EQ(store().getString("key").has_value(), *text != '\0');
    }
    store().setBool("flag", true);
    EXPECT_EQ(store().getString("flag"), "1");
    EXPECT_EQ(store().incrUint("count", UINT_MAX), UINT_MAX);
    // Saved as unsigned text; as a signed number it would read -1.
    EXPECT_EQ(store().getString("count"), "4294967295");
}

TEST(SqliteHelper, EachPlayerIdHasItsOwnValues) {
    store().setUserUint("maxStageIndex", 1);
    Data::GlobalData::sharedGlobalData().setUid(7);
    // Player 7 starts from nothing, so the result is 3 and not 1 + 3. The 1 stays under the u0_
    // key, even when player 7's value is removed.
    EXPECT_EQ(store().incrUserInt("maxStageIndex", 3), 3);
    EXPECT_EQ(store().getInt("u7_maxStageIndex"), 3);
    store().removeUserData("maxStageIndex");
    EXPECT_EQ(store().getString("u7_maxStageIndex"), std::nullopt);
    EXPECT_EQ(store().getInt("u0_maxStageIndex"), 1);
}

TEST(SqliteHelper, TheDataFolderMayHaveALongPath) {
    // Two nested folders, because common file systems limit a single name to 255 bytes.
    const auto folder = test::scratchFolder() / std::string(200, 'a') / std::string(150, 'b');
    std::filesystem::create_directories(folder);
    engine::files::setDataFolder(folder);
    store().setInt("key", 5);
    test::restart();
    EXPECT_EQ(store().getInt("key"), 5);
    EXPECT_TRUE(exists(folder / "data.db"));
}

// These texts are in players' saves.
TEST(UserDataHelper, TheStoredFormNeverChanges) {
    saved().setDiamond(50);
    saved().setLevel(-5);
    saved().setMaxStageUnlocked(1, 4);
    saved().setStageScore(2, 1, 1200);
    saved().setUserName("小明");
    EXPECT_EQ(store().getString("KEY_DIAMOND"), "50");
    EXPECT_EQ(store().getString("DIGEST_KEY_DIAMOND"), "4dbb1c4742f0fdf70aa40bead92f37ad02a9b4a9");
    EXPECT_EQ(store().getString("DIGEST_KEY_LEVEL"), "0abb9d8d0b19d97c2c217c01890caf973d374127");
    // Round and stage share one number, with the round above the low byte: 1 * 256 + 4 = 260.
    EXPECT_EQ(store().getString("KEY_STAGE_UNLOCKED_KEY"), "260");
    EXPECT_EQ(store().getString("KEY_STAGE_SCORE_KEY_2_1"), "1200");
    EXPECT_EQ(store().getString("KEY_USERNAME"), "小明");
}

// What holds no score is an empty place, as on a new board, and never a score of its own.
TEST(EndlessBoards, APlaceThatHoldsNoScoreIsEmpty) {
    Utils::UserDataHelper::getInstance().setEndlessScore(
        R"({"3":[900,"800",-1,4294967296,700.5,[600],null,500,400,300]})");
    const Utils::EndlessBoards::Board board = Utils::EndlessBoards::load(3);
    EXPECT_EQ(board[0], 900);
    for (std::size_t place = 1; place < 7 && place < board.size(); ++place)
        EXPECT_EQ(board[place], 0) << place;
}

TEST(UserDataHelper, AnEditedValueReadsAsZero) {
    saved().setDiamond(50);
    // Written past the helper, so the digest still belongs to 50 and the value is refused. The
    // user id below never had a digest, which counts the same.
    store().setInt("KEY_DIAMOND", 60);
    EXPECT_EQ(saved().getDiamond(), 0);
    store().setInt("KEY_USERID", 60);
    EXPECT_EQ(saved().getUserId(), 0);
}

TEST(UserDataHelper, AValueIsNeverSavedWithoutItsDigest) {
    saved().setDiamond(50);

    sqlite3* database = nullptr;
    sqlite3_open((engine::files::dataFolder() / "data.db").c_str(), &database);
    // A second connection plants a trigger that rejects each digest. FAIL does not undo rows
    // written before it, so the new value stays out only if the helper itself saves both or
    // neither.
    const char* refuseDigests = "CREATE TRIGGER refuse BEFORE INSERT ON data WHEN NEW.key LIKE 'DIGEST%' "
                                "BEGIN SELECT RAISE(FAIL, 'no'); END";
    EXPECT_EQ(sqlite3_exec(database, refuseDigests, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    saved().setDiamond(80);
    test::restart();
    // An 80 beside the digest of 50 would read as 0, so 50 proves that the old pair is whole.
    EXPECT_EQ(saved().getDiamond(), 50);
}

TEST(UserDataHelper, ProgressOnlyGrowsAndSurvivesARestart) {
    EXPECT_TRUE(saved().getFirstStartUp());
    saved().setFirstStartUp(false);
    saved().setMaxStageUnlocked(1, 4);
    // Round 0, stage 3 packs to 3, which is below 260 and is ignored.
    saved().setMaxStageUnlocked(0, 3);
    saved().setStageScore(0, 0, 1200);
    saved().setStageScore(0, 0, 900);
    saved().setStageScore(11, 3, 30);
    // Stages count from 0 to 3, so a fourth index adds nothing to the total: 1200 + 30 = 1230,
    // with the lower 900 dropped too.
    saved().setStageScore(0, 4, 5000);
    test::restart();
    EXPECT_FALSE(saved().getFirstStartUp());
    EXPECT_EQ(saved().getMaxRoundUnlocked(), 1);
    EXPECT_EQ(saved().getMaxStageUnlocked(), 4);
    EXPECT_EQ(saved().getTotalScore(), 1230);
}

TEST(User, AnnouncesOnlyRealChangesOfTheBalance) {
    Data::User& user = Data::User::getInstance();
    std::vector<int> balances;
    Korvlib::EventTarget listener;
    user.onDiamondChanged.connect(&listener, [&](int balance) { balances.push_back(balance); });

    user.incrDiamond(4);
    // A negative increase is refused, so the balance stays 4 and setting 4 is no change. Using 3
    // then leaves 1, and adding INT_MAX stops at INT_MAX instead of overflowing.
    user.incrDiamond(-3);
    user.setDiamond(4);
    EXPECT_FALSE(user.useDiamond(5));
    EXPECT_FALSE(user.useDiamond(0));
    EXPECT_TRUE(user.useDiamond(3));
    user.incrDiamond(INT_MAX);
    EXPECT_THAT(balances, testing::ElementsAre(4, 1, INT_MAX));
}

} // namespace
