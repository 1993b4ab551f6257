#include "online/packages/ActivityPackages.h"

#include "engine/core/Log.h"
#include "player/GlobalData.h"

#include <algorithm>
#include <optional>

namespace WebSocketNS {

namespace {

constexpr std::uint8_t kFullPrice = 10;

std::uint32_t playerId() {
    return Data::GlobalData::sharedGlobalData().getUid();
}

} // namespace

ActivityBannersPackage::ActivityBannersPackage() : Package(ProtocolId::ActivityBanners) {
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.banners))
            in.fields(row.imageUrl, row.linkUrl);
    });
}

ActivityRechargeTypePackage::ActivityRechargeTypePackage() : ValuePackage(ProtocolId::ActivityRechargeType) {
    request(playerId());
    reply([](ResponseDataReader& in) { return static_cast<Reply>(in.read8().value_or(0)); });
}

ActivityItemDiscountPackage::ActivityItemDiscountPackage() : ValuePackage(ProtocolId::ActivityItemDiscount) {
    // The price is capped at the full one: 8 stays 8, while 12 becomes 10.
    reply([](ResponseDataReader& in) { return std::min<unsigned>(in.byteAfterStatus(kFullPrice), kFullPrice); });
}

ActivityPetDiscountPackage::ActivityPetDiscountPackage() : ValuePackage(ProtocolId::ActivityPetDiscount) {
    // There is no cap here, so 12 stays 12. The braces only widen the byte.
    reply([](ResponseDataReader& in) { return unsigned{in.byteAfterStatus(kFullPrice)}; });
}

RechargeResultPackage::RechargeResultPackage(std::uint32_t uid) : Package(ProtocolId::RechargeResult) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.diamond, out.rewardDiamond); });
}

AnnouncementPackage::AnnouncementPackage(std::uint32_t uid) : Package(ProtocolId::Announcement) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        // The first byte tells whether an announcement follows. If it is 0 or missing, the other
        // fields are not read and the record stays as it was made.
        const bool present = in.read8().value_or(0) != 0;
        if (present)
            in.fields(out.value, out.publishTime, out.title, out.content);
    });
}

ActivityExchangePackage::ActivityExchangePackage(std::string_view code) : ValuePackage(ProtocolId::ActivityExchange) {
    request(playerId(), code);
    reply([](ResponseDataReader& in) {
        const std::optional<std::uint8_t> byte = in.read8();
        const int status = byte.value_or(0);
        // A missing byte and a byte of 0 both give status 0; only this log line tells them apart,
        // with ret -1 for the missing one.
        engine::log::debug("ret {}  result  {}", byte ? 1 : -1, status);
        return status;
    });
}

} // namespace WebSocketNS
