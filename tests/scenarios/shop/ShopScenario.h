#pragma once

#include "dev/game/Shops.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "screens/shop/markets/MarketCells.h"
#include "support_game/Scenario.h"

#include <algorithm>

namespace test {

// A player who is logged in and has 1000 coins and 50 diamonds, at an empty scene.
class ShopScenario : public Scenario {
protected:
    ShopScenario() {
        launchEmpty();
        dev::becomeShopper();
    }

    static Data::GlobalData& player() { return Data::GlobalData::sharedGlobalData(); }

    void openMarket(Controller::Market market) { dev::openMarket(*this, market); }

    void tapOffer(int index) {
        const auto offers = findAll<UI::MarketItem>();
        const auto offer = std::ranges::find(offers, index, &UI::MarketItem::getIndex);
        ASSERT_NE(offer, offers.end());
        tap(**offer);
        settle();
    }

    GameServer server;
};

} // namespace test
