/*
 * Plays the world ranking from the main menu against a test server: login, choosing a name, the
 * board itself, refusals and a server that is down. Pressing the rank button logs a new player in
 * and asks for a name until one is saved, after which it leads to the board. The tests look both
 * at the screen and at the requests the server received, since a rejected name must never reach
 * it.
 */
#include "engine/controls/EditBox.h"
#include "engine/scene/Sprite.h"
#include "korvlib/text/StringHelper.h"
#include "player/UserDataHelper.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/title/ExitDialogs.h"
#include "screens/menu/title/MainScene.h"
#include "screens/social/worldrank/NameLayer.h"
#include "screens/social/worldrank/WorldRankLayer.h"
#include "support_game/Scenario.h"
#include "ui/resources/LayoutFileHelper.h"

#include <optional>

namespace {

using namespace Controller;
using namespace engine;
using namespace testing;
using namespace dev::literals;
using test::ProtocolId;

Utils::UserDataHelper& saved() {
    return Utils::UserDataHelper::getInstance();
}

class WorldRank : public test::Scenario {
protected:
    WorldRank() {
        launchEmpty();
        open(MainScene::create());
    }

    void enterName(std::string_view name) {
        // Clears what an earlier, refused attempt left, because typing would otherwise add to it.
        // The tap then gives the box the input.
        get<EditBox>().setText("");
        tap(get<EditBox>());
        type(name);
        press("m_confirmButton");
    }

    // Members are built before the constructor's body runs, so the server is up when the menu
    // opens. The optional lets a test shut it down early with reset.
    std::optional<test::GameServer> server{std::in_place};
};

TEST_F(WorldRank, ANewPlayerLogsInAndIsNamedOnce) {
    saved().setStageScore(0, 0, 4321);
    press("m_btnRank");
    // The login happens before the name is asked for, so cancelling leaves a player with an id but
    // no name, and the next press asks again.
    EXPECT_NE(saved().getUserId(), 0);
    press("m_cancelButton");
    EXPECT_FALSE(scene().isPopUpMaskShown());

    press("m_btnRank");
    enterName("泡泡");
    EXPECT_FALSE(find<UI::NameLayer>());
    EXPECT_EQ(textOf("m_nameLabel"), "泡泡");
    EXPECT_EQ(textOf("m_name"), "泡泡");
    EXPECT_THAT(texts(), Contains("4321").Times(2));

    back();
    EXPECT_FALSE(find<UI::ExitGameLayer>());
    press("m_backButton");
    EXPECT_FALSE(scene().isPopUpMaskShown());

    // Two presses in quick succession must still give a single board.
    tap("m_btnRank");
    press("m_btnRank");
    EXPECT_THAT(findAll<UI::WorldRankLayer>(), SizeIs(1));
    // Four presses of the rank button in this test need only one login.
    EXPECT_THAT(server->requests(ProtocolId::Login), SizeIs(1));
}

TEST_F(WorldRank, ANameIsOneToTwelveColumnsWide) {
    press("m_btnRank");
    enterName("");
    EXPECT_TRUE(shows(localized("msg_name_1")));
    // Six wide letters take 12 columns and the a one more: 13 is too wide, so the name is refused.
    enterName("一二三四五六a");
    EXPECT_TRUE(shows(localized("msg_name_2")));
    EXPECT_THAT(server->requests(ProtocolId::ChangeName), IsEmpty());

    enterName("abcdefghijklm");
    // Thirteen narrow letters are cut to the first twelve rather than refused.
    EXPECT_EQ(saved().getUserName(), "abcdefghijkl");
}

TEST_F(WorldRank, EveryLetterBeyondASCIIIsTwoColumnsWhateverItsBytes) {
    press("m_btnRank");
    // The widths are 9 x 2 = 18, 7 x 2 = 14 and 2 x 2 + 9 = 13 columns, all above 12. The name
    // accepted afterwards has 2 x 2 + 8 = 12.
    for (const char* tooWide : {"абвгдеёжз", "ééééééé", "🛁🛁abcdefghi"}) {
        enterName(tooWide);
        EXPECT_THAT(server->requests(ProtocolId::ChangeName), IsEmpty()) << tooWide;
    }
    enterName("🛁🛁abcdefgh");
    EXPECT_EQ(saved().getUserName(), "🛁🛁abcdefgh");
}

TEST_F(WorldRank, RefusalsLeaveTheMenuWithATip) {
    server->reply(ProtocolId::ChangeName, test::wire(0_u8));
    server->reply(ProtocolId::WorldRank, test::wire(0_u8));
    press("m_btnRank");
    enterName("Ann");
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    EXPECT_FALSE(scene().isPopUpMaskShown());

    // Removes the first tip, so that the next check can only be met by a new one.
    scene().hideTipsNow();
    // With a name saved the naming step is skipped, so this press runs into the refused ranking
    // request.
    saved().setUserName("Ann");
    press("m_btnRank");
    EXPECT_TRUE(shows(localized("tip_request_failed")));
    EXPECT_FALSE(find<UI::WorldRankLayer>());
}

TEST_F(WorldRank, TheMenuWorksWithTheServerDown) {
    server.reset();
    press("m_btnRank");
    // A mask left behind would keep the settings button below from being pressed.
    EXPECT_FALSE(scene().isPopUpMaskShown());
    press("m_btnSettings");
    EXPECT_TRUE(isAt<SettingScene>());
}

TEST_F(WorldRank, RecycledRowsLoseTheirMedalsAndHighlight) {
    Data::StructWorldRankResponse reply{.ranks{}, .selectedRank = 1};
    for (int place = 1; place <= 12; ++place)
        reply.ranks.push_back({fmt::format("Player {}", place), 1000 - place});
    show(UI::LayoutFileHelper::createIfPresent<UI::WorldRankLayer>("ccb/WorldRank")).setData(reply);
    const auto highlighted = [this] {
        return std::ranges::count(findAll<Sprite>("m_bg"),
                                  SpriteFrameCache::shared().find("img/WorldRank/bg_table_selected.png"),
                                  &Sprite::frame);
    };
    frames();
    EXPECT_EQ(highlighted(), 1);
    EXPECT_THAT(findAll("m_index"), SizeIs(1));
    // The first three places carry medals instead of a number, so the one number in view is 4.
    EXPECT_EQ(textOf("m_index"), "4");

    const Point middle = get<UI::WorldRankTable>().worldBounds().center();
    // Each swipe moves up by 360, and three of them bring the last of the 12 rows into view. Rows
    // reused on the way must shed the medal and highlight they had at the top.
    for (int swipe = 0; swipe < 3; ++swipe)
        drag(middle - Point{0, 180}, middle + Point{0, 180});
    wait(2);
    EXPECT_TRUE(shows("Player 12"));
    EXPECT_EQ(highlighted(), 0);
    EXPECT_THAT(findAll("m_rankIcon"), SizeIs(1)) << "Only the header's trophy";
}

} // namespace
