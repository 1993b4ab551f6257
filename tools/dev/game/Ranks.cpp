/*
 * Makes up rank rows, a rank panel, a change of rank and a league with fixed numbers, so that each
 * run shows the same. rankedFriends is the common source: the panel takes the player's own row
 * from it, and joinLeague sends its rows over the wire. Names come from one short list, shared by
 * all of them.
 */
#include "dev/game/Ranks.h"

#include "engine/controls/NineSlice.h"
#include "player/GlobalData.h"
#include "screens/social/ranks/RankTables.h"
#include "ui/resources/SharedAssets.h"

#include <array>

namespace dev {

using namespace engine;

namespace {

constexpr std::uint32_t kPlayer = 7;
constexpr std::uint32_t kFirstFriend = 101;
constexpr std::array kNames{
    "爱泡温泉的小黄鸭船长大人", "泡泡掌柜", "搓澡大师", "Bubbles", "热气腾腾", "一条毛巾走天下"};

} // namespace

// The score falls with the place: 1'284'500, then 642'250, then 428'166. Names start over after
// six rows and pets after eight. The count must not be negative, as the cast would turn it into a
// huge reserve.
std::vector<Data::RankItem> rankedFriends(int count) {
    std::vector<Data::RankItem> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        rows.push_back({.uid = kFirstFriend + index,
                        .place = index + 1,
                        .score = 1'284'500 / (index + 1),
                        .isSelf = index == 1,
                        .soapCoolDown = index == 2 ? 3000 : 0,
                        .petId = static_cast<_pet_id>(index % 8),
                        .petLevel = 12,
                        .name = kNames[index % kNames.size()],
                        .comment = "今天也要洗得干干净净，香喷喷"});
    }
    return rows;
}

UI::RankTableViewLayer& showRankPanel(Game& game, bool loggedIn, std::vector<Data::RankItem> rows) {
    constexpr Size kListSize{502, 540};
    constexpr Rect kPanelStretch{{60, 60}, {40, 40}};
    constexpr float kPanelBorder = 35;
    const Point center = game.scene().contentSize().center();
    NineSlice& frame = game.show(UI::commonSlice("img/Common/panel.png", kPanelStretch));
    // The border goes on both sides, so the frame is 572 by 610 around a list of 502 by 540.
    frame.setContentSize({kListSize.width + 2 * kPanelBorder, kListSize.height + 2 * kPanelBorder});
    frame.setPosition(center);

    auto& panel = game.show(make<UI::RankTableViewLayer>());
    panel.setContentSize(kListSize);
    // The frame is placed by its middle, but the list by its corner, so half its size, 251 by 270,
    // is taken off.
    panel.setPosition(center - kListSize.center());
    // The last of two rows is the one marked as the player's own.
    panel.setData(loggedIn, std::move(rows), rankedFriends(2).back(), 0);
    game.frames();
    return panel;
}

Data::RankChangeData overtaking() {
    // Places and scores have to agree: the player is third with 96'300, ahead of 91'200 and
    // 88'450.
    return {{kPlayer, 3, "", kNames[1], 96'300},
            {{kFirstFriend, 4, "", kNames[2], 91'200}, {kFirstFriend + 1, 5, "", kNames[0], 88'450}}};
}

void joinLeague(ScriptedServer& server, LeagueMove move) {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    // Changes a copy and sets it back, so the other fields of the player's info stay.
    auto info = player.getPlayerInfo();
    info.uid = kPlayer;
    info.leagueId = 3;
    player.setPlayerInfo(info);

    // The league now is 3, and the one before follows from the move: 4 after going down, otherwise
    // 2, also when there was no move.
    server.reply(ProtocolId::LeagueLastWeek, wire(1_u8, std::uint8_t{move != LeagueMove::None}, std::uint8_t(move),
                                                  3_u8, move == LeagueMove::Down ? 4_u8 : 2_u8, 15_u8));
    // The closing 6_u8 counts the rows that the loop appends, and has to match rankedFriends(6).
    Bytes list = wire(1_u8, 200'000_u32, 3_u8, 2_u8, 80_u8, 8200_u32, kNames[1], "", 1_u16, 12_u8, 6_u8);
    for (const Data::RankItem& row : rankedFriends(6)) {
        list = wire(list, row.uid, std::uint8_t(row.place), std::uint32_t(row.score), row.name, "",
                    std::uint16_t(row.petId), std::uint8_t(row.petLevel));
    }
    server.reply(ProtocolId::LeagueList, list);
}

} // namespace dev
