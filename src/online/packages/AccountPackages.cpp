/*
 * Each constructor lays down the fields of its request and hands over a function that later reads
 * the answer into the reply record. The order of the arguments to request and fields is the order
 * on the wire, so it has to match the server's. Two neighbours of the same type can be swapped
 * without a compile error, and each would then carry the other's value. The reading functions
 * capture nothing and work only on the reader and record they are given.
 */
#include "online/packages/AccountPackages.h"

#include "platform/java/DeviceHelper.h"

namespace WebSocketNS {

NewPlayerPackage::NewPlayerPackage(std::uint8_t platform, std::string_view deviceId) : Package(ProtocolId::NewPlayer) {
    request(platform, deviceId);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.uid); });
}

PlayerInfoPackage::PlayerInfoPackage(std::uint32_t uid) : Package(ProtocolId::PlayerInfo) {
    using Utils::DeviceHelper;
    // The device is asked while the package is being built, so the connection type is the one at
    // that moment, not at the time of the answer.
    request(uid, static_cast<std::uint8_t>(DeviceHelper::getPlatform()), DeviceHelper::getOSVersion(),
            DeviceHelper::getDeviceId(), DeviceHelper::getResolution(), DeviceHelper::getConnectType());
    reply([](ResponseDataReader& in, Reply& out) {
        in.fields(out.uid, out.uidKey, out.socialType, out.socialId, out.coin, out.diamond, out.counterA,
                  out.thisWeekHighestScore, out.counterB, out.unlockedItemBoxes, out.petId, out.petLevel, out.counterC,
                  out.counterD, out.soap, out.soapCountDown, out.leagueId, out.recharged, out.name, out.thirdText,
                  out.avatar);
    });
}

DailySignInGiftPackage::DailySignInGiftPackage(std::uint32_t uid) : Package(ProtocolId::DailySignInGift) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        in.fields(out.flag);
        // The flag decides whether a list follows. With kNoList the message ends here for this
        // reader, and the statuses stay as the record was made.
        if (out.flag != Reply::kNoList)
            in.fields(out.statuses);
    });
}

PlayerDetailInfoPackage::PlayerDetailInfoPackage(std::uint32_t uid, std::uint32_t targetUid)
    : Package(ProtocolId::PlayerDetailInfo) {
    request(uid, targetUid);
    reply([](ResponseDataReader& in, Reply& out) {
        in.fields(out.uid, out.id, out.highestScore, out.petId, out.petLevel, out.coinPercent, out.scorePercent,
                  out.leagueId, out.goldCount, out.silverCount, out.bronzeCount, out.isFriend, out.name, out.avatar);
    });
}

LoginPackage::LoginPackage(std::uint32_t uid, std::uint8_t platform, std::string_view platformName,
                           std::string_view deviceId, std::string_view resolution, std::string_view connectType)
    : Package(ProtocolId::Login) {
    request(uid, platform, platformName, deviceId, resolution, connectType);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.uid, out.rewardDiamond); });
}

ChangeNamePackage::ChangeNamePackage(std::uint32_t uid, std::string_view name) : Package(ProtocolId::ChangeName) {
    request(uid, name);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.name); });
}

WorldRankPackage::WorldRankPackage(std::uint32_t userId, std::uint32_t totalScore) : Package(ProtocolId::WorldRank) {
    request(userId, totalScore);
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.ranks))
            in.fields(row.name, row.score);
        // Taken from the rows just gathered, so the count agrees with the list.
        out.count = static_cast<std::uint8_t>(out.ranks.size());
        // The player's own rank comes after the rows, so it can be read only once the loop has
        // gone through them all.
        in.fields(out.selectedRank);
    });
}

} // namespace WebSocketNS
