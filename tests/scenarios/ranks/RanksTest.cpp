/*
 * Checks the friends' ranking, last week's ranking and the league against a scripted server.
 * Panels and layers are shown directly with made-up rows, while the league scene is opened whole
 * and gets its data from the server. Events that a panel fires are appended to one list of
 * strings, so a test can check their content, number and order together. Further helpers ask a
 * list for its row heights through the interface its table uses.
 */
#include "dev/game/Ranks.h"

#include "dev/game/Friends.h"
#include "engine/controls/Button.h"
#include "engine/io/Files.h"
#include "korvlib/text/StringHelper.h"
#include "online/config/ConfigLoaders.h"
#include "screens/social/league/LeagueCells.h"
#include "screens/social/league/LeagueLayers.h"
#include "screens/social/league/LeagueLevelChangeLayer.h"
#include "screens/social/league/LeagueResourceHelper.h"
#include "screens/social/league/LeagueScene.h"
#include "screens/social/ranks/LastWeekRankLayer.h"
#include "screens/social/ranks/RankCells.h"
#include "screens/social/ranks/RankChangeLayer.h"
#include "screens/social/ranks/RankTables.h"
#include "support_game/Scenario.h"
#include "ui/widgets/Avatars.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace test::literals;
using Controller::LeagueScene;
using dev::LeagueMove;
using test::ProtocolId;
using testing::ElementsAre;

struct Ranks : test::Scenario, Korvlib::EventTarget {
    // SetUp runs once the members exist, so the server is already there when the program is
    // launched.
    void SetUp() override { launchEmpty(); }

    void openLeague() { open(make<LeagueScene>()); }

    test::GameServer server;
    std::vector<std::string> heard;
};

TEST_F(Ranks, SoapIsGivenOnceAndTheOwnCommentIsTyped) {
    auto& panel = dev::showRankPanel(*this, true, dev::rankedFriends(3));
    panel.giveSoapEvent.connect(this, [this](int uid) { heard.push_back(std::to_string(uid)); });
    panel.commentEvent.connect(this, [this](const char* text) { heard.emplace_back(text); });

    // Taps each soap button found in two rounds. The one "101" heard below shows that the second
    // round gave nothing.
    for (int round = 0; round < 2; ++round) {
        for (const Node* button : findAll("m_soapControl"))
            tap(*button);
    }
    tap("m_commentControl");
    // The comment heard ends in the typed mark and has no line break: the text before it was
    // already in the field, and the line break sends it.
    type("！\n");
    EXPECT_THAT(heard, ElementsAre("101", "今天也要洗得干干净净，香喷喷！"));

    wait(5.1f);
    // 49:55 is five seconds short of 50:00. The extra tenth in the wait keeps the reading clear of
    // the fifth tick.
    EXPECT_EQ(textOf("m_countdownLabelTTF"), "49:55");
}

TEST_F(Ranks, OnlyAFriendsRowShowsTheSoapCoolDown) {
    const Data::RankItem row{.uid = 101, .name = "Ann"};
    auto& cell = show(&UI::RankTableCell::createFromLayout(&row));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. While the time runs the button is
    // disabled, and a count of zero enables it again.
    cell.setCountDown(false, 3725);
    EXPECT_EQ(textOf("m_countdownLabelTTF"), "01:02:05");
    EXPECT_FALSE(get<Button>("m_soapControl").isEnabled());

    cell.setCountDown(false, 0);
    EXPECT_FALSE(find("m_countdownLabelTTF"));
    EXPECT_TRUE(get<Button>("m_soapControl").isEnabled());

    // An own row leaves the soap button as it was, even with no cool-down.
    cell.setCountDown(false, 3725);
    // The friend's cool-down set just before has left the button disabled. Zero seconds would
    // enable it in a friend's row, but in an own row it must stay disabled.
    for (const long seconds : {3725L, 0L}) {
        cell.setCountDown(true, seconds);
        EXPECT_FALSE(find("m_countdownLabelTTF")) << seconds;
        EXPECT_FALSE(find("m_countdownBgSprite")) << seconds;
        EXPECT_FALSE(get<Button>("m_soapControl").isEnabled()) << seconds;
    }
}

TEST_F(Ranks, ALoggedOutPlayerIsOfferedTheLogin) {
    dev::showRankPanel(*this, false, {}).loginEvent.connect(this, [this] { heard.emplace_back("login"); });
    tap("onBtnLoginUpInside");
    EXPECT_THAT(heard, ElementsAre("login"));
}

// Looks at the direct children alone and throws when none is a table, so a changed layout fails
// here and not at a later check.
TableView& tableOf(const Node& list) {
    for (const Ref<Node>& child : list.children()) {
        if (auto* table = dynamic_cast<TableView*>(child.get()))
            return *table;
    }
    throw std::logic_error("no table");
}

// The rows of the inner table, top to bottom, by height.
std::vector<float> rowHeights(UI::RankTableViewBase& list) {
    // Asks through the data source interface, as the table itself does, so rows that are scrolled
    // out of view are measured too.
    auto& rows = static_cast<TableDataSource&>(list);
    TableView& table = tableOf(list);
    std::vector<float> heights;
    for (int row = 0; row < rows.numberOfCells(table); ++row)
        heights.push_back(rows.cellSize(table, row).height);
    return heights;
}

TEST_F(Ranks, AFullPageAddsShowMoreAndAnUnlistedPlayerGetsARow) {
    constexpr float kGap = 11;
    constexpr float kRow = 107;
    // Unmarks the player's own row, so the count of rows stays the same but the player is not
    // among them.
    const auto withoutPlayer = [](int count) {
        std::vector<Data::RankItem> rows = dev::rankedFriends(count);
        for (Data::RankItem& row : rows)
            row.isSelf = false;
        return rows;
    };
    struct Case {
        std::vector<Data::RankItem> rows;
        std::size_t extraRows; // After the friends: show more, the player, add friends.
    };
    // A page is full at 30 rows. 29 rows add just the invitation, 30 add show more as well, and 30
    // without the player add the player's row too. An empty list has no show more but still gets
    // the player's row and the invitation.
    for (const auto& [rows, extraRows] :
         {Case{dev::rankedFriends(29), 1}, Case{dev::rankedFriends(30), 2}, Case{withoutPlayer(30), 3}, Case{{}, 2}}) {
        dev::showRankPanel(*this, true, rows);
        const std::vector<float> heights = rowHeights(get<UI::RankLoginedTableViewLayer>());
        // The 2 stands for the gaps at top and bottom: 29 friends and 1 extra row make 32, and an
        // empty list with 2 extra rows makes 4.
        ASSERT_EQ(heights.size(), rows.size() + extraRows + 2) << rows.size();
        EXPECT_EQ(heights.front(), kGap);
        EXPECT_EQ(heights.back(), kGap);
        if (extraRows >= 2) {
            // Index 0 is the top gap and the friends take 1 to rows.size(), so this is the first
            // extra row. With a single extra row that would be the invitation, which is not
            // checked.
            EXPECT_EQ(heights[rows.size() + 1], kRow) << "show more, or the player";
        }
        // Taken away so that the lookup in the next pass finds the new panel and not this one.
        get<UI::RankTableViewLayer>().removeFromParent();
    }

    dev::showRankPanel(*this, false, {});
    EXPECT_THAT(rowHeights(get<UI::RankLoggoutedTableViewLayer>()), ElementsAre(kGap, kRow, 262, kGap));
}

TEST_F(Ranks, OvertakenFriendsAreShownFromLastToFirst) {
    // With nobody overtaken no layer is made, so callers have to expect null.
    EXPECT_EQ(UI::RankChangeLayer::createFromLayoutIfPresent({}), nullptr);
    show(UI::RankChangeLayer::createFromLayoutIfPresent(dev::overtaking())).doneEvent.connect(this, [this] {
        heard.emplace_back("done");
    });
    // Each tap moves on to the next friend, from the lower score to the higher. As "done" is heard
    // last, it cannot have fired after the first tap.
    for (int step = 0; step < 2; ++step) {
        wait(1);
        heard.push_back(textOf("m_downScore"));
        tap("onBtnYesUpInside");
    }
    EXPECT_THAT(heard, ElementsAre("88450", "91200", "done"));
}

TEST_F(Ranks, AReusedRowOfLastWeekOpensItsOwnPlayer) {
    Model::loadLocalConfigs();
    dev::scriptProfile(server, true);
    show(UI::LastWeekRankLayer::createFromLayoutIfPresent(dev::rankedFriends(8)));
    // Pulls the list to its end, so the cells that showed the first rows are used again for the
    // last ones.
    for (int pull = 0; pull < 3; ++pull)
        drag({600, 200}, {600, 500});
    wait(2);

    const auto avatars = findAll<UI::PlayerAvatarSprite>();
    // The avatar with the smallest y is the lowest on screen and so belongs to the last row. Its
    // request must carry uid 108, not that of a row the cell showed before.
    tap(*std::ranges::min(avatars, {}, [](const Node* node) { return node->worldBounds().minY(); }));
    settle();
    EXPECT_THAT(server.payloads(ProtocolId::PlayerDetailInfo), ElementsAre(test::wire(0_u32, 108_u32)));
}

TEST_F(Ranks, APromotionIsSharedWithItsScreenshotAndLeadsToTheStandings) {
    Model::loadLocalConfigs();
    dev::joinLeague(server, LeagueMove::Up);
    openLeague();
    wait(2);
    EXPECT_TRUE(find("m_jin"));
    EXPECT_EQ(textOf("m_leagueName"), UI::LeagueResourceHelper::nameById(_league_id{3}));

    // Empties the record of calls, so the share call found below was made by this tap.
    phone.takeCalls();
    tap("m_btnShare");
    EXPECT_THAT(phone.takeCalls(),
                testing::Contains(testing::AllOf(testing::HasSubstr("showShareLayer"), testing::HasSubstr("85%"))));
    // A missing or undecodable screenshot makes value() throw, which fails the test before the
    // size is compared.
    const auto shot =
        Image::decode(files::read((files::dataFolder() / "screenshot_league_promotion.jpg").string()).value());
    EXPECT_EQ(shot.value().size(), (PixelSize{1136, 640}));

    tap("onLevelChangeBtnCloseUpInside");
    wait(1);
    EXPECT_FALSE(find<UI::LeagueLevelChangeLayer>());
    EXPECT_TRUE(shows(localized("league_top_self_cell_title_back", 20)));
    tap("onBtnBackUpInside");
    settle();
    EXPECT_FALSE(isAt<LeagueScene>());
}

TEST_F(Ranks, TheStandingsPutTheOwnEntryOnTopOnlyWhenItIsNotListed) {
    using enum Data::LeagueListItemData::DisplayType;
    dev::joinLeague(server, LeagueMove::None);
    openLeague();
    wait(1);
    auto& standings = get<UI::LeagueListLeftTable>();
    auto& rows = static_cast<TableDataSource&>(standings);
    TableView& table = tableOf(standings);

    struct Case {
        Data::LeagueListItemData::DisplayType type;
        std::uint8_t position;
        unsigned secondsLeft;
        int rowCount;
        std::string title;
        std::string countDown;
    };
    // The same ten rows serve all four cases, so a difference in row count comes from the own
    // entry alone.
    const std::vector<Data::LeagueListItemData> ranked(10, {.displayType = Place, .position = 4});
    // Place 150 gets a row on top and place 80 does not, hence 14 rows against 13. A percentage
    // gets one in both cases: 70 is shown as the last 30, from 100 - 70, and 50 as the first 50.
    // The times cover the units: 59 seconds is under a minute, 600 is 10 minutes, 3600 is 1 hour
    // and 86400 is 1 day.
    for (const Case& expected : {
             Case{Place, 150, 59, 14, localized("league_top_self_cell_title_number", 150),
                  localized("league_top_cell_count_down_less_than_1min")},
             Case{Place, 80, 3600, 13, "", localized("league_top_cell_count_down_hour", 1)},
             Case{Percentage, 70, 86400, 14, localized("league_top_self_cell_title_back", 30),
                  localized("league_top_cell_count_down_day", 1)},
             Case{Percentage, 50, 600, 14, localized("league_top_self_cell_title_front", 50),
                  localized("league_top_cell_count_down_min", 10)},
         }) {
        standings.setData(
            {.countDown = expected.secondsLeft,
             .own = {.leagueId = _league_id{3}, .displayType = expected.type, .position = expected.position},
             .rows = ranked});
        frames();
        EXPECT_EQ(rows.numberOfCells(table), expected.rowCount) << int{expected.position};
        // The own entry, when present, takes index 2 and is 109 high. Without it an ordinary row
        // of 96 moves up to that index.
        EXPECT_EQ(rows.cellSize(table, 2).height, expected.rowCount == 14 ? 109 : 96);
        EXPECT_TRUE(shows(expected.countDown)) << expected.countDown;
        if (!expected.title.empty()) {
            EXPECT_TRUE(shows(expected.title)) << expected.title;
        }
    }
}

TEST_F(Ranks, TheLeagueShowsRatesOfZeroWithoutItsConfiguration) {
    openLeague();
    EXPECT_TRUE(find<UI::LeagueNotInvolvedLayer>());
    // A player outside the league is told so without a single request to the server.
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    dev::joinLeague(server, LeagueMove::Down);
    openLeague();
    wait(2);
    EXPECT_FALSE(find("m_btnShare"));
    // Unlike the promotion test, this one loads no local configuration, so the rate falls back to
    // zero and the scene still opens.
    EXPECT_EQ(textOf("m_addition"), "+0%");
}

TEST_F(Ranks, ARefusalOrALostConnectionOpensNoLeague) {
    dev::joinLeague(server, LeagueMove::None);
    // Set after joinLeague has prepared the server, so that the refusal is the later answer for
    // the list.
    server.reply(ProtocolId::LeagueList, test::wire(0_u8));
    openLeague();
    EXPECT_FALSE(isAt<LeagueScene>());
    EXPECT_TRUE(shows(localized("tip_request_failed")));

    server.hangUpOn(ProtocolId::LeagueLastWeek);
    openLeague();
    EXPECT_FALSE(isAt<LeagueScene>());
    EXPECT_TRUE(shows(localized("connect_outtime")));
}

} // namespace
