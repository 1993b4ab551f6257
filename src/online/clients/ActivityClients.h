// The clients for what the game's operators offer and announce. Their events are raised whatever the status.
#pragma once

#include "data/AnnouncementItem.h"
#include "data/MarketItemData.h"
#include "data/replies/Activity.h"
#include "online/clients/ClientBase.h"

#include <string_view>

namespace Model {

class ActivityClient : public ClientBase {
public:
    void postBannerList();
    void postExchange(std::string_view code); // Redeems a gift code.
    void getItemDiscount();

    Korvlib::Event<unsigned> itemDiscountEvent; // With the price in tenths.
    Korvlib::Event<Data::StructActivityBannerList> bannerListEvent;
    Korvlib::Event<int> exchangeEvent; // With the reply's status.
};

class DiscountClient : public ClientBase {
public:
    void postActivityPetDiscount();
    void postRechargeType();

    // Collects the bonus for a payment, if there is one, and tells the player. It raises no event.
    void postRechargeResult();

    Korvlib::Event<unsigned> petDiscountEvent; // With the price in tenths.
    Korvlib::Event<Data::MarketItemData::_activity_type> rechargeTypeEvent;
};

class NotifyClient : public ClientBase {
public:
    void postAnnouncement();

    Korvlib::Event<Data::AnnouncementItem> announcementEvent;
};

} // namespace Model
