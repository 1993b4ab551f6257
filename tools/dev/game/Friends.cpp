#include "dev/game/Friends.h"

#include "online/config/ConfigLoaders.h"
#include "player/GlobalData.h"
#include "screens/social/rewards/DailySignInLayer.h"

#include <array>

namespace dev {

namespace {

constexpr std::array kNames{
    "泡泡小鸭",  "每天都要泡三次澡的搓澡大师傅和他的猫", "Mia_100%s", "温泉蛋", "桑拿王子", "肥皂不见了", "阿汤哥",
    "水温刚刚好"};

} // namespace

void scriptFriends(ScriptedServer& server, std::uint8_t recommended, std::uint8_t requests, std::uint16_t friendCount) {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    Data::StructPlayerGameInfo info = player.getPlayerInfo();
    info.uid = 7;
    info.uidKey = 20'480'517;
    player.setPlayerInfo(info);

    Bytes list = wire(1_u8, recommended);
    for (std::uint32_t row = 0; row < recommended; ++row)
        list = wire(list, 101 + row, 20'113'046 + row * 7919, 1'286'400 / (row * 3 + 1), kNames.at(row), "");
    server.reply(ProtocolId::FriendRecommendList, list);

    list = wire(1_u8, requests);
    for (std::uint32_t row = 0; row < requests; ++row)
        list = wire(list, 201 + row, kNames.at(row), "");
    server.reply(ProtocolId::FriendRequestList, list);

    server.reply(ProtocolId::GetFriendsLimit, wire(1_u8, friendCount, 20_u16, 10_u16, 5_u16));
    server.reply(ProtocolId::FriendMessageStatistical, wire(1_u8, 0_u16));
}

UI::DailySignInLayer& showSignIn(Game& game) {
    using enum _gift_status_;
    Model::loadLocalConfigs();
    Data::GlobalData::sharedGlobalData().setDailySignInData(
        false, {Taken, Taken, OtherDayMasked, Taken, Available, OtherDay, OtherDay});
    return game.show(UI::DailySignInLayer::createFromLayout());
}

} // namespace dev
