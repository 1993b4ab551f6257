/*
 * Gives the player sample coins, soap and diamonds and brings up the screens that show or sell
 * them. The shop pictures share one opening step and differ in what is set up before it: nothing,
 * an earlier purchase, or a stage already in play.
 */
#include "dev/gallery/Gallery.h"
#include "dev/game/Stages.h"
#include "engine/controls/TableView.h"
#include "korvlib/screen/ScreenHelper.h"
#include "player/GlobalData.h"
#include "player/User.h"
#include "screens/shop/DiamondLayer.h"
#include "screens/shop/Gifts.h"
#include "ui/resources/LayoutFileHelper.h"

namespace dev {

using namespace UI;

namespace {

void showBars(Game& game, ScriptedServer&) {
    Data::GlobalData::sharedGlobalData().setCoin(128'450);
    Data::GlobalData::sharedGlobalData().setSoap(3, 125);
    Data::User::getInstance().setDiamond(86);

    engine::Point place = Utils::ScreenHelper::getLeftTopPoint() + engine::Point{40, -48};
    for (const char* layout : {"Bars/SoapBar", "Bars/CoinBar", "Bars/DiamondBar"}) {
        engine::Node& bar = game.show(LayoutFileHelper::createIfPresent(layout));
        // A position places a node's anchor, so adding the anchor's x puts the bar's left edge at
        // `place.x`. A bar 200 wide and anchored at its middle goes 100 further right, and the
        // next one starts 224 after its left edge.
        bar.setPosition(place + engine::Point{bar.anchorInPoints().x, 0});
        place.x += bar.contentSize().width + 24;
    }
}

void showShop(Game& game, ScriptedServer&) {
    DiamondLayer::show();
    game.settle();
}

// Over a stage, whose HUD it must cover.
void showShopInGame(Game& game, ScriptedServer& server) {
    startStage(game, {0, 2});
    game.wait(2);
    showShop(game, server);
}

void showEndOfShopAfterPurchase(Game& game, ScriptedServer& server) {
    // Set before the shop opens, so that the layer is built for a player who has already bought
    // something.
    Data::User::getInstance().setPurchased(true);
    showShop(game, server);
    game.get<engine::TableView>().setContentOffset({});
}

void showGifts(Game& game, ScriptedServer&) {
    using enum Data::GiftType;
    game.show(GiftAlertLayer::create({{Coin, 0, 1200}, {Diamond, 0, 30}, {Soap, 0, 2}, {Item, 1, 3}}));
}

} // namespace

Exhibits currencyExhibits() {
    return {
        {"CurrencyBars", showBars},
        {"DiamondLayer", showShop},
        {"DiamondLayer-purchased", showEndOfShopAfterPurchase},
        {"DiamondLayer-in-game", showShopInGame},
        {"GiftAlertLayer", showGifts},
    };
}

} // namespace dev
