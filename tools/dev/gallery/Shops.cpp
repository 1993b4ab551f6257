/*
 * Builds the gallery's pictures of the markets, the list of friends to ask for a gift, and the
 * item shop. The market scenes build on one another: showMarket prepares the player and opens a
 * market, tapFirstOffer acts on what it shows, and showFriends goes on from there to pick friends.
 * Server replies are scripted before the market opens.
 */
#include "dev/game/Shops.h"

#include "dev/gallery/Gallery.h"
#include "player/GlobalData.h"
#include "screens/shop/markets/MarketCells.h"
#include "screens/social/gifts/FriendInfoCells.h"

#include <stdexcept>

namespace dev {

using Controller::Market;

namespace {

template <Market kMarket>
void showMarket(Game& game, ScriptedServer& server) {
    becomeShopper();
    server.reply(ProtocolId::ActivityRechargeType, wire(1_u8));
    openMarket(game, kMarket);
}

void tapFirstOffer(Game& game) {
    const auto offers = game.findAll<UI::MarketItem>();
    // Calling front() on an empty vector is undefined, so a market without offers ends the exhibit
    // here.
    if (offers.empty())
        throw std::runtime_error("the market shows no offer");
    game.tap(*offers.front());
    game.settle();
}

void showPurchase(Game& game, ScriptedServer& server) {
    showMarket<Market::Coin>(game, server);
    tapFirstOffer(game);
}

void showAskForGift(Game& game, ScriptedServer& server, std::uint8_t friends) {
    server.reply(ProtocolId::AskForGiftList, friendsToAsk(100, friends, 2));
    showMarket<Market::Soap>(game, server);
    tapFirstOffer(game);
}

void showFriends(Game& game, ScriptedServer& server) {
    showAskForGift(game, server, 13);
    const auto friends = game.findAll<UI::FriendInfoCell>();
    // Indexes count from 0, so these are the fourth and seventh cells found, and the list needs at
    // least seven. With four to six, one friend is tapped before the throw.
    for (const std::size_t index : {3, 6}) {
        if (index >= friends.size())
            throw std::runtime_error("the list shows too few friends");
        game.tap(*friends[index]);
    }
}

void showItems(Game& game, ScriptedServer&) {
    Data::GlobalData::sharedGlobalData().recevieItem(_item_id::HappyCandy, 3);
    showItemShop(game, 8);
}

} // namespace

Exhibits shopExhibits() {
    return {
        {"CoinMarketScene", showMarket<Market::Coin>},
        {"CoinMarketScene-confirm", showPurchase},
        {"DiamondMarketScene", showMarket<Market::Diamond>},
        {"SoapMarketScene", showMarket<Market::Soap>},
        {"AskForGiftLayer", showFriends},
        {"AskForGiftLayer-empty", [](Game& game, ScriptedServer& server) { showAskForGift(game, server, 0); }},
        {"ItemShopTableView", showItems},
    };
}

} // namespace dev
