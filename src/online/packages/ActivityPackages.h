// The requests behind the running offers: banners, recharge rewards, discounts, the announcement and gift codes.
#pragma once

#include "data/MarketItemData.h"
#include "data/replies/Activity.h"
#include "online/packages/Package.h"

#include <cstdint>
#include <string_view>

namespace WebSocketNS {

struct ActivityBannersPackage : Package<Data::StructActivityBannerList> {
    ActivityBannersPackage();
};

// Asks on behalf of the current player.
struct ActivityRechargeTypePackage : ValuePackage<Data::MarketItemData::_activity_type> {
    ActivityRechargeTypePackage();
};

// Raises the price in tenths: 10 is no discount, and it is never more.
struct ActivityItemDiscountPackage : ValuePackage<unsigned> {
    ActivityItemDiscountPackage();
};

// Raises the price in tenths, which may be more than 10.
struct ActivityPetDiscountPackage : ValuePackage<unsigned> {
    ActivityPetDiscountPackage();
};

struct RechargeResultPackage : Package<Data::StructActivityRechargeResult> {
    explicit RechargeResultPackage(std::uint32_t uid);
};

struct AnnouncementPackage : Package<Data::StructAnnouncement> {
    explicit AnnouncementPackage(std::uint32_t uid);
};

// Redeems a gift code for the current player, and raises the status.
struct ActivityExchangePackage : ValuePackage<int> {
    explicit ActivityExchangePackage(std::string_view code);
};

} // namespace WebSocketNS
