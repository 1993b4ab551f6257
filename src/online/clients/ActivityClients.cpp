/*
 * Sends the requests and passes most results straight on to the client's events. Two replies have
 * a handler of their own: the recharge result updates the player's diamonds and shows the reward,
 * and the announcement is repacked before its event is raised.
 */
#include "online/clients/ActivityClients.h"

#include "korvlib/text/StringHelper.h"
#include "online/packages/ActivityPackages.h"
#include "player/GlobalData.h"

namespace Model {

using namespace WebSocketNS;

void ActivityClient::postBannerList() {
    ask<ActivityBannersPackage>().connect(this, bannerListEvent);
}

void ActivityClient::postExchange(std::string_view code) {
    ask<ActivityExchangePackage>(code).connect(this, exchangeEvent);
}

void ActivityClient::getItemDiscount() {
    ask<ActivityItemDiscountPackage>().connect(this, itemDiscountEvent);
}

void DiscountClient::postActivityPetDiscount() {
    ask<ActivityPetDiscountPackage>().connect(this, petDiscountEvent);
}

void DiscountClient::postRechargeType() {
    ask<ActivityRechargeTypePackage>().connect(this, rechargeTypeEvent);
}

void DiscountClient::postRechargeResult() {
    ask<RechargeResultPackage>(uid()).connect(this, [](const Data::StructActivityRechargeResult& reply) {
        // Any other status ends here, without a tip.
        if (reply.status != Data::kStatusSuccess)
            return;
        // reply.diamond replaces the player's balance, while rewardDiamond only goes into the tip.
        player().setDiamond(static_cast<int>(reply.diamond));
        showTips(localized("diamond_recharge_reward", reply.rewardDiamond));
    });
}

void NotifyClient::postAnnouncement() {
    ask<AnnouncementPackage>(uid()).connect(this, [this](const Data::StructAnnouncement& reply) {
        announcementEvent.fire({reply.value, reply.publishTime, reply.title, reply.content});
    });
}

} // namespace Model
