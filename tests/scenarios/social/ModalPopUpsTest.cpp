// Every modal pop-up, over a screen whose menu covers the whole of it: no touch reaches the menu, the pop-up's own
// button still works, and once the pop-up has gone the menu answers. The menu is added after the pop-up, as a page that
// arrives while the pop-up is open would be, so that it is asked first among its equals.
#include "dev/game/Friends.h"
#include "dev/game/Ranks.h"
#include "dev/game/Shops.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TableView.h"
#include "korvlib/screen/ScreenHelper.h"
#include "player/GlobalData.h"
#include "screens/pets/lottery/PrizeLayers.h"
#include "screens/social/gifts/AskForGiftLayer.h"
#include "screens/social/mail/SystemNotifyLayer.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/ranks/LastWeekRankLayer.h"
#include "screens/social/rewards/DailySignInLayer.h"
#include "screens/social/rewards/GiftExchangeLayer.h"
#include "support_game/Scenario.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/Avatars.h"

#include <functional>

using namespace UI;
using namespace test;
using namespace dev::literals;
using dev::ProtocolId;
using dev::wire;

namespace {

// Declared ahead because the cases take the fixture as an argument while the fixture takes the
// case as its parameter type.
class ModalPopUps;

// One row of the table below. The test calls show first and passes the node it returns to
// useOwnButton, so show must return the very node whose closing is to be checked.
struct PopUpCase {
    const char* name;
    // Shows the pop-up over the empty scene.
    std::function<engine::Node&(ModalPopUps&)> show;
    // Uses the pop-up's own button, and says whether it did what the button is for.
    std::function<bool(ModalPopUps&, engine::Node& popUp)> useOwnButton;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PopUpCase. Without it a failure would print the raw bytes of the struct instead of the name.
void PrintTo(const PopUpCase& popUp, std::ostream* out) {
    *out << popUp.name;
}

// The members are public because the lambdas in the table use the fixture from outside. A case
// proves that its button worked in one of two ways: the pop-up loses its parent, or a connected
// event raises ownEvents.
class ModalPopUps : public Scenario, public testing::WithParamInterface<PopUpCase> {
public:
    ModalPopUps() {
        launchEmpty();
        Data::GlobalData::sharedGlobalData().setUid(7);
    }

    // A menu whose one item covers the screen, drawn beneath everything.
    void coverWithMenu() {
        auto* item = engine::make<engine::MenuItem>();
        // With the anchor at its lower left corner, an item of screen size placed at the screen's
        // lower left point covers the screen exactly.
        item->setAnchor({0, 0});
        item->setContentSize(Utils::ScreenHelper::getSize());
        item->setHandler([this](engine::Node*, engine::ControlEvent) { ++menuTaps; });
        auto* menu = engine::make<engine::Menu>();
        menu->setPosition(Utils::ScreenHelper::getLeftBottomPoint());
        menu->addChild(item);
        scene().addChild(menu, kBeneath);
        frames();
    }

    // A closed pop-up has no parent. The node must still be alive to be asked, which the test
    // ensures by holding a reference.
    bool isClosed(const engine::Node& popUp) const { return popUp.parent() == nullptr; }

    // Settling comes before the check so that a pop-up that closes with an animation has time to
    // leave.
    bool tapAndClose(engine::Node& popUp, std::string_view button) {
        tap(button);
        settle();
        return isClosed(popUp);
    }

    static constexpr int kBeneath = -10;
    static constexpr engine::Point kInset{10, 10};

    GameServer server;
    Korvlib::EventTarget listener;
    int menuTaps = 0;
    // Raised by the events of pop-ups that report their button instead of closing. The cases
    // expect exactly 0 or 1.
    int ownEvents = 0;
};

TEST_P(ModalPopUps, NoTouchReachesTheMenuBeneathButTheirOwnButtonWorks) {
    engine::Node& popUp = GetParam().show(*this);
    // Keeps the pop-up alive after it has closed, since its parent is read afterwards.
    const engine::Ref<engine::Node> kept = &popUp;
    engine::Ref<engine::Node> onScene = &popUp;
    // Climbs to the direct child of the scene, because a pop-up may sit inside another node.
    // Removing that child at the end takes away whatever wraps the pop-up too.
    while (onScene->parent() != &scene())
        onScene = onScene->parent();
    coverWithMenu();
    const engine::Rect screen = Utils::ScreenHelper::getVisibleRect();
    // Two opposite corners and the centre. The corners are moved in by 10 so that the touches land
    // on the screen and not on its edge.
    for (const engine::Point point :
         {screen.origin + kInset, screen.center(), Utils::ScreenHelper::getRightTopPoint() - kInset})
        tap(point);
    settle();
    EXPECT_EQ(menuTaps, 0);

    EXPECT_TRUE(GetParam().useOwnButton(*this, popUp));
    // The tap on the pop-up's own button must not pass through to the menu as well.
    EXPECT_EQ(menuTaps, 0);

    // Some pop-ups stay open after their button, so they are taken away here before the menu is
    // tried.
    onScene->removeFromParent();
    frames();
    tap(screen.center());
    // Exactly 1 shows both that the menu does answer touches, which gives the zeros above their
    // meaning, and that no earlier tap arrives late.
    EXPECT_EQ(menuTaps, 1) << "once the pop-up has gone";
}

// Returns only once the pop-up has settled, so that the cases can look for buttons and connect
// events straight away.
engine::Node& showIn(ModalPopUps& game, engine::Node* popUp) {
    engine::Node& shown = game.show(popUp);
    game.settle();
    return shown;
}

Data::MailSystemItem letter() {
    Data::MailSystemItem mail;
    mail.content = "Hello";
    return mail;
}

// A new modal pop-up is covered by adding a row here. Names must be unique and made of letters and
// digits, since they become part of the test names.
const PopUpCase kPopUps[] = {
    {"Alert",
     [](ModalPopUps& game) -> engine::Node& { return showIn(game, AlertLayer::createFromLayoutIfPresent("T", "C")); },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnYes"); }},
    {"Confirm",
     [](ModalPopUps& game) -> engine::Node& { return showIn(game, ConfirmLayer::createFromLayoutIfPresent("T", "C")); },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnNo"); }},
    {"AskForGift",
     [](ModalPopUps& game) -> engine::Node& {
         // Scripted before the layer is created, so that the list it asks for is already answered.
         game.server.reply(ProtocolId::AskForGiftList, dev::friendsToAsk(100, 2));
         return showIn(game, AskForGiftLayer::createFromLayoutIfPresent(AskForGiftLayer::Kind::Soap));
     },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnClose"); }},
    {"SystemNotice",
     [](ModalPopUps& game) -> engine::Node& {
         return showIn(game, SystemNotifyLayer::createFromLayoutIfPresent(letter()));
     },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnClose"); }},
    {"LastWeekRanks",
     [](ModalPopUps& game) -> engine::Node& {
         auto& popUp = dynamic_cast<LastWeekRankLayer&>(
             showIn(game, LastWeekRankLayer::createFromLayoutIfPresent(dev::rankedFriends(3))));
         // The button of this pop-up is judged by its event, so the test removes the layer itself
         // afterwards.
         popUp.doneEvent.connect(&game.listener, [&game] { ++game.ownEvents; });
         return popUp;
     },
     [](ModalPopUps& game, engine::Node&) {
         game.tap("m_btnConfirm");
         return game.ownEvents == 1;
     }},
    {"PlayerInfo",
     [](ModalPopUps& game) -> engine::Node& {
         dev::scriptProfile(game.server, false);
         engine::Node& popUp = showIn(game, PlayerInfoLayer::createFromLayoutIfPresent(102));
         // Gives the profile time to fill in before the touches begin.
         game.wait(1);
         return popUp;
     },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnBack"); }},
    {"PlayerInfoOverLastWeekRanks",
     [](ModalPopUps& game) -> engine::Node& {
         // Two pop-ups at once: the profile is opened from the ranks and lies above them, so the
         // ranks must be as deaf to touches as the menu.
         auto& ranks = showIn(game, LastWeekRankLayer::createFromLayoutIfPresent(dev::rankedFriends(3)));
         dynamic_cast<LastWeekRankLayer&>(ranks).doneEvent.connect(&game.listener, [&game] { ++game.ownEvents; });
         dev::scriptProfile(game.server, false);
         const engine::Rect list = game.get<engine::TableView>().worldBounds();
         const auto avatars = game.findAll<PlayerAvatarSprite>();
         // A scrolling list can hold avatars outside its visible part. Only one whose centre lies
         // within the list's bounds can be opened by a touch.
         game.tap(**std::ranges::find_if(
             avatars, [&](const engine::Node* avatar) { return list.contains(avatar->worldBounds().center()); }));
         game.settle();
         game.wait(1);
         return game.get<PlayerInfoLayer>();
     },
     [](ModalPopUps& game, engine::Node& popUp) {
         // Taps the place of the ranks' button, which is covered by the profile. A count still at
         // 0 shows that the touch stopped there, and only then is the profile's own button tried.
         game.tap(game.get("m_btnConfirm"));
         return game.ownEvents == 0 && game.tapAndClose(popUp, "m_btnBack");
     }},
    {"DailySignIn",
     [](ModalPopUps& game) -> engine::Node& {
         auto& popUp = dev::showSignIn(game);
         popUp.confirmEvent.connect(&game.listener, [&game] { ++game.ownEvents; });
         return popUp;
     },
     [](ModalPopUps& game, engine::Node&) {
         // Confirming leads to this request, so its answer has to be ready before the tap.
         game.server.reply(ProtocolId::SyncEconomySoap, wire(0_u8));
         game.tap("m_btnConfirm");
         game.settle();
         return game.ownEvents == 1;
     }},
    {"GiftCode",
     [](ModalPopUps& game) -> engine::Node& {
         game.server.reply(ProtocolId::ActivityBanners, wire(0_u8));
         return showIn(game, LayoutFileHelper::createIfPresent("PopUp/GiftExchange"));
     },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnClose"); }},
    {"LotteryCard",
     [](ModalPopUps& game) -> engine::Node& {
         const Data::GiftData gift(Data::GiftType::Coin, 0, 50);
         return showIn(game, &OpenCardLayer::createFromLayout(gift, Utils::ScreenHelper::getCenterPoint()));
     },
     [](ModalPopUps& game, engine::Node& popUp) { return game.tapAndClose(popUp, "m_btnOk"); }},
};

// The suffix comes from the case name, so a failure reads Each/ModalPopUps with the pop-up's name
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Each, ModalPopUps, testing::ValuesIn(kPopUps),
                         [](const testing::TestParamInfo<PopUpCase>& info) { return std::string(info.param.name); });

} // namespace
