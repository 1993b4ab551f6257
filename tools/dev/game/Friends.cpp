/*
 * Gives a scripted server fixed replies and sets the player's own data, so that social screens
 * open with known contents. The two script functions put nothing on screen, while showSignIn also
 * opens its pop-up in the running game.
 */
#include "dev/game/Friends.h"

#include "online/config/ConfigLoaders.h"
#include "player/GlobalData.h"
#include "screens/social/rewards/DailySignInLayer.h"

#include <array>

namespace dev {

namespace {

// Rows read this with at(), so a count of 9 throws std::out_of_range at the ninth. scriptProfile
// uses the second name, so the order matters.
constexpr std::array kNames{
    "泡泡小鸭",  "每天都要泡三次澡的搓澡大师傅和他的猫", "Mia_100%s", "温泉蛋", "桑拿王子", "肥皂不见了", "阿汤哥",
    "水温刚刚好"};

} // namespace

void scriptFriends(ScriptedServer& server, std::uint8_t recommended, std::uint8_t requests, std::uint16_t friendCount) {
    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    // Read, changed and set back whole, so that the other fields keep their values.
    Data::StructPlayerGameInfo info = player.getPlayerInfo();
    info.uid = 7;
    info.uidKey = 20'480'517;
    player.setPlayerInfo(info);

    Bytes list = wire(1_u8, recommended);
    // The third number falls with the row: 1286400, 321600, 183771.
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

void scriptProfile(ScriptedServer& server, bool isFriend) {
    Model::loadLocalConfigs();
    const Bytes pet = wire(1_u16, 12_u8, 35_u16, 60_u16);
    const Bytes medals = wire(3_u16, 12_u16, 0_u16);
    server.reply(ProtocolId::PlayerDetailInfo, wire(1_u8, 102_u32, 20'120'965_u32, 321'600_u32, pet, 4_u8, medals,
                                                    static_cast<std::uint8_t>(isFriend), kNames[1], ""));
}

UI::DailySignInLayer& showSignIn(Game& game) {
    using enum _gift_status_;
    Model::loadLocalConfigs();
    // One state a day: index 2 is the missed third day, index 4 the fifth, still to be taken.
    Data::GlobalData::sharedGlobalData().setDailySignInData(
        false, {Taken, Taken, OtherDayMasked, Taken, Available, OtherDay, OtherDay});
    return game.show(UI::DailySignInLayer::createFromLayoutIfPresent());
}

} // namespace dev
