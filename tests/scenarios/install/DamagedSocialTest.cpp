// A damaged install on the social screens: one file is missing, or damaged, and the screen that needs it is shown the
// way a player reaches it. The game runs on, the log names the file, and the player is never left without a way out.
#include "dev/game/Friends.h"
#include "dev/game/Mailbox.h"
#include "dev/game/Ranks.h"
#include "dev/game/Shops.h"
#include "engine/controls/EditBox.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "online/config/ConfigLoaders.h"
#include "player/GlobalData.h"
#include "screens/menu/title/MainScene.h"
#include "screens/social/gifts/AskForGiftLayer.h"
#include "screens/social/gifts/FriendInfoCells.h"
#include "screens/social/league/LeagueScene.h"
#include "screens/social/mail/MailScene.h"
#include "screens/social/mail/SystemNotifyLayer.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/ranks/RankCells.h"
#include "screens/social/ranks/RankTables.h"
#include "screens/social/tasks/TasksScene.h"
#include "screens/social/worldrank/WorldRankLayer.h"
#include "support_game/Scenario.h"
#include "ui/resources/MissingAsset.h"

#include <filesystem>
#include <string>

namespace {

using namespace Controller;
using namespace dev::literals;
using test::ProtocolId;
namespace fs = std::filesystem;

class DamagedSocial;

struct Damage {
    const char* name;
    const char* file;
    const char* text = nullptr; // With it, that text in the file is replaced; without it, the file is taken away.
    const char* replacement = "";
    const char* named = nullptr; // What the log names, when it is not the file.
    void (*play)(DamagedSocial& game) = nullptr;
    bool (*isWhereLeft)(DamagedSocial& game) = nullptr;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void damage(const Damage& damage) {
    test::useScratchAssets();
    engine::files::checkAgainstList(false);
    if (!damage.text) {
        ASSERT_TRUE(fs::remove(test::scratchFolder() / damage.file)) << damage.file;
        return;
    }
    std::string content = engine::files::read(damage.file).value();
    const std::size_t found = content.find(damage.text);
    ASSERT_NE(found, std::string::npos) << damage.text;
    content.replace(found, std::string_view(damage.text).size(), damage.replacement);
    test::writeFile(damage.file, content);
    if (fs::path(damage.file).extension() == ".plist")
        engine::SpriteFrameCache::shared().removeSheet(damage.file);
}

class DamagedSocial : public test::Scenario, public testing::WithParamInterface<Damage> {
public:
    DamagedSocial() { launchEmpty(); }

    bool showsTheTip() const { return shows(localized("tip_files_missing")); }

    // As a new player: the game logs in, asks for a name, and then for the rank.
    void askForTheWorldRank() {
        open(MainScene::create());
        press("m_btnRank");
        tap(get<engine::EditBox>());
        type("Ann");
        press("m_confirmButton");
    }

    bool isBackAtTheMenu() { return isAt<MainScene>() && !find<UI::WorldRankLayer>() && !scene().isPopUpMaskShown(); }

    test::GameServer server;
};

TEST_P(DamagedSocial, LeavesAWayOutAndNamesTheFile) {
    const Damage& broken = GetParam();
    damage(broken);
    test::expectError(broken.named ? broken.named : broken.file);

    broken.play(*this);
    EXPECT_TRUE(broken.isWhereLeft(*this)) << dev::className(typeid(scene()));
}

INSTANTIATE_TEST_SUITE_P(
    OneFileDamaged, DamagedSocial,
    testing::Values(
        // Its rows are the whole of the world rank: without them it does not open, and the player is told.
        Damage{.name = "WorldRankCell",
               .file = "ccb/TableCell/WorldRankCell.xml",
               .play = [](DamagedSocial& game) { game.askForTheWorldRank(); },
               .isWhereLeft = [](DamagedSocial& game) { return game.isBackAtTheMenu() && game.showsTheTip(); }},
        Damage{.name = "RankNumberFont",
               .file = "fonts/rank_number.fnt",
               .play = [](DamagedSocial& game) { game.askForTheWorldRank(); },
               .isWhereLeft = [](DamagedSocial& game) { return game.isBackAtTheMenu() && game.showsTheTip(); }},
        // A list none of whose rows can be made does not open, though its rows come with the server's reply.
        Damage{.name = "TaskCell",
               .file = "TableCell/TaskCell.xml",
               .play =
                   [](DamagedSocial& game) {
                       dev::scriptTasks(game.server);
                       game.open(engine::make<TasksScene>());
                   },
               .isWhereLeft = [](DamagedSocial& game) { return !game.isAt<TasksScene>() && game.showsTheTip(); }},
        // A row that reads its avatars by their tags, without one of them.
        Damage{.name = "SimpleFriendInfoCellWithoutAnAvatar",
               .file = "TableCell/SimpleFriendInfoCell.xml",
               .text = R"(tag="3")",
               .replacement = R"(tag="8")",
               .play =
                   [](DamagedSocial& game) {
                       game.server.reply(ProtocolId::AskForGiftList, dev::friendsToAsk(100, 6));
                       game.show(UI::AskForGiftLayer::createFromLayoutIfPresent(UI::AskForGiftLayer::Kind::Soap));
                       game.settle();
                   },
               .isWhereLeft =
                   [](DamagedSocial& game) {
                       if (game.find<UI::FriendInfoCell>())
                           return false;
                       game.press("m_btnClose");
                       return !game.find<UI::AskForGiftLayer>();
                   }},
        // A pop-up made when the server's reply comes.
        Damage{.name = "SystemNotifyUI",
               .file = "PopUp/SystemNotifyUI.xml",
               .play =
                   [](DamagedSocial& game) {
                       dev::scriptMailbox(game.server);
                       game.open(engine::make<MailScene>());
                       dev::tapTab(game, 2);
                       game.server.reply(ProtocolId::MailDetail,
                                         test::wire(1_u8, 3_u8, 0_u16, dev::kMailTime, "100%s", dev::mailRewards()));
                       game.tapText("开业大礼包");
                   },
               .isWhereLeft =
                   [](DamagedSocial& game) { return game.isAt<MailScene>() && !game.find<UI::SystemNotifyLayer>(); }},
        // The profile's league is known only from the reply.
        Damage{
            .name = "LeagueBoardInAProfile",
            .file = "img/LeagueCup.plist",
            .text = "<key>img/LeagueCup/icon_league_cup_4_board.png<",
            .replacement = "<key>img/LeagueCup/icon_league_cup_4_board_.png<",
            .named = "img/LeagueCup/icon_league_cup_4_board.png",
            .play =
                [](DamagedSocial& game) {
                    Data::GlobalData::sharedGlobalData().setUid(7);
                    dev::scriptProfile(game.server, false);
                    game.show(UI::PlayerInfoLayer::createFromLayoutIfPresent(102));
                    game.settle();
                    game.wait(1);
                },
            .isWhereLeft = [](DamagedSocial& game) { return !game.find<UI::PlayerInfoLayer>() && game.showsTheTip(); }},
        // The profile shows the player's pet by its name in the pets' table.
        Damage{
            .name = "PetsTableOfAProfile",
            .file = "conf/pet/pet_resource.plist",
            .play =
                [](DamagedSocial& game) {
                    Data::GlobalData::sharedGlobalData().setUid(7);
                    dev::scriptProfile(game.server, false);
                    if (auto* profile = UI::PlayerInfoLayer::createFromLayoutIfPresent(102))
                        game.show(profile);
                    game.settle();
                },
            .isWhereLeft = [](DamagedSocial& game) { return !game.find<UI::PlayerInfoLayer>() && game.showsTheTip(); }},
        // The price of deleting a friend is shown only when the button is tapped, long after the profile opened.
        Damage{.name = "DeletePriceOfAProfile",
               .file = "conf/cost/cost.conf",
               .play =
                   [](DamagedSocial& game) {
                       Data::GlobalData::sharedGlobalData().setUid(7);
                       dev::scriptProfile(game.server, true);
                       if (auto* profile = UI::PlayerInfoLayer::createFromLayoutIfPresent(102)) {
                           game.show(profile);
                           game.settle();
                           game.press("onBtnDeleteUpInside");
                       }
                   },
               .isWhereLeft = [](DamagedSocial& game) { return !game.find<UI::PlayerInfoLayer>(); }},
        // The host's face changes when the new cup has landed, long after the ceremony began.
        Damage{.name = "LeagueHostsCheer",
               .file = "img/LeagueHost.plist",
               .text = "<key>img/LeagueHost/icon_league_up.png<",
               .replacement = "<key>img/LeagueHost/icon_league_up_.png<",
               .named = "img/LeagueHost/icon_league_up.png",
               .play =
                   [](DamagedSocial& game) {
                       Model::loadLocalConfigs();
                       dev::joinLeague(game.server, dev::LeagueMove::Up);
                       game.open(engine::make<LeagueScene>());
                       game.wait(2);
                   },
               .isWhereLeft = [](DamagedSocial& game) { return !game.isAt<LeagueScene>() && game.showsTheTip(); }}),
    [](const auto& info) { return std::string(info.param.name); });

class DamagedRankPanel : public test::Scenario {
protected:
    DamagedRankPanel() { launchEmpty(); }
};

// Its host fills it anew when the player logs in or out.
TEST_F(DamagedRankPanel, KeepsTheTableThatItHadWhenItsOwnRowsCannotBeMade) {
    auto& panel = dev::showRankPanel(*this, true, dev::rankedFriends(3));
    const std::size_t rows = findAll<UI::RankTableCell>().size();
    ASSERT_GT(rows, 0u);
    damage({.name = "LoginCell", .file = "TableCell/LoginCell.xml"});

    EXPECT_THROW(panel.setData(false, {}, dev::rankedFriends(2).back(), 0), engine::MissingAsset);
    frames();
    EXPECT_EQ(findAll<UI::RankTableCell>().size(), rows);
}

} // namespace
