/*
 * Shows the friend, profile, gift and sign-in screens against scripted server replies. The replies
 * are set before the screen that needs them is opened, and the taps and typing that follow lead on
 * to its later states. Some pictures build on others: the deletion starts from the profile, and
 * the limit from the requests tab.
 */
#include "dev/game/Friends.h"

#include "dev/gallery/Gallery.h"
#include "screens/social/friends/FriendInviteScene.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/rewards/AnnouncementLayer.h"
#include "screens/social/rewards/DailySignInLayer.h"
#include "ui/resources/LayoutFileHelper.h"

namespace dev {

namespace {

// `tab` is the tag of a child of the tabs menu, not a position on the screen. The defaults suit
// the ordinary pictures; the empty one passes 0 requests, and the limit one 3 requests with 20
// friends.
void showTab(Game& game, ScriptedServer& server, int tab, std::uint8_t requests = 5, std::uint16_t friendCount = 12) {
    scriptFriends(server, 8, requests, friendCount);
    game.enter(Controller::FriendInviteScene::create());
    game.tap(*game.get("m_tabsMenu").childByTag(tab));
}

void showLimit(Game& game, ScriptedServer& server) {
    showTab(game, server, 3, 3, 20);
    game.tap("m_btnAgree");
}

void showProfile(Game& game, ScriptedServer& server) {
    scriptProfile(server, true);
    game.show(UI::PlayerInfoLayer::createFromLayoutIfPresent(102));
    game.settle();
    game.wait(1);
}

void showDeletion(Game& game, ScriptedServer& server) {
    showProfile(game, server);
    game.tap("m_btnDelete");
}

void showGiftExchange(Game& game, ScriptedServer& server) {
    server.reply(ProtocolId::ActivityBanners, wire(1_u8, 0_u8));
    game.show(UI::LayoutFileHelper::createIfPresent("PopUp/GiftExchange"));
    // The field is tapped before anything is typed, and the newline at the end of the code stands
    // for the Enter key.
    game.tap("m_textLayer");
    game.type("BATH2026\n");
    game.settle();
}

void showAnnouncement(Game& game, ScriptedServer&) {
    // Adjacent literals join into one text, so the `::` that ends one line and the `coin::` that
    // starts the next read as `::coin::`, in the same form as `::diamond::`.
    game.show(UI::AnnouncementLayer::createFromLayoutIfPresent(
        {1, 1'798'243'200, "冬日暖汤节开幕啦",
         "亲爱的老板们：\n天冷了，来泡澡的客人越来越多。\n本周登录即送::"
         "coin::2000和::diamond::20，\n记得叫上好友一起来！"}));
}

void showSignedIn(Game& game, ScriptedServer&) {
    game.tap(showSignIn(game));
}

} // namespace

Exhibits friendExhibits() {
    return {
        {"FriendInviteScene", [](Game& game, auto& server) { showTab(game, server, 1); }},
        {"FriendInviteScene-invitation", [](Game& game, auto& server) { showTab(game, server, 2); }},
        {"FriendInviteScene-requests", [](Game& game, auto& server) { showTab(game, server, 3); }},
        {"FriendInviteScene-empty", [](Game& game, auto& server) { showTab(game, server, 3, 0); }},
        {"FriendInviteScene-limit", showLimit},
        {"PlayerInfoLayer", showProfile},
        {"PlayerInfoLayer-delete", showDeletion},
        {"GiftExchangeLayer", showGiftExchange},
        {"AnnouncementLayer", showAnnouncement},
        {"DailySignInLayer", [](Game& game, auto&) { showSignIn(game); }},
        {"DailySignInLayer-taken", showSignedIn},
    };
}

} // namespace dev
