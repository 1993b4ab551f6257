/*
 * Links the class names written in layout files to the C++ classes that stand for them. One
 * function fills the shared layout reader: first it gives the reader a way to look up texts, then
 * it registers the classes one by one, each under a string. The string is what a file must write,
 * and in a few places it differs from the name of the class. GameApp calls this at launch before
 * it makes the first scene, so that a scene built from a layout finds its classes known.
 */
#include "app/LayoutClasses.h"

#include "engine/layout/LayoutReader.h"
#include "korvlib/text/StringHelper.h"
#include "screens/boot/GameHelperScene.h"
#include "screens/menu/map/ChestSprites.h"
#include "screens/menu/map/StageSprites.h"
#include "screens/menu/map/StartButton.h"
#include "screens/menu/rounds/RoundChooserLayer.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/rounds/StageChooserLayer.h"
#include "screens/menu/settings/HelpScene.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/settings/SwitchButtons.h"
#include "screens/menu/title/ExitDialogs.h"
#include "screens/menu/title/MainLayer.h"
#include "screens/menu/title/MenuButtons.h"
#include "screens/minigames/flowers/FlowerValleyUILayer.h"
#include "screens/pets/PetProgressBars.h"
#include "screens/pets/PetViews.h"
#include "screens/pets/feeding/PetFeedLayer.h"
#include "screens/pets/feeding/PetFoodSprite.h"
#include "screens/pets/list/PetShopCell.h"
#include "screens/pets/list/PetTableViewLayer.h"
#include "screens/pets/lottery/CardLayer.h"
#include "screens/pets/lottery/PetLotteryLayer.h"
#include "screens/pets/lottery/PrizeLayers.h"
#include "screens/pets/upgrade/PetUpgradeLayer.h"
#include "screens/shop/CurrencyBars.h"
#include "screens/shop/DiamondLayer.h"
#include "screens/shop/DiamondTable.h"
#include "screens/shop/items/ItemShopCell.h"
#include "screens/shop/items/ItemShopTableView.h"
#include "screens/shop/markets/MarketCells.h"
#include "screens/shop/markets/MarketLayer.h"
#include "screens/social/friends/FriendCells.h"
#include "screens/social/friends/FriendInviteLayer.h"
#include "screens/social/friends/FriendTables.h"
#include "screens/social/gifts/AskForGiftLayer.h"
#include "screens/social/league/LeagueCells.h"
#include "screens/social/league/LeagueLayers.h"
#include "screens/social/league/LeagueLevelChangeLayer.h"
#include "screens/social/mail/MailCells.h"
#include "screens/social/mail/MailLayer.h"
#include "screens/social/mail/SystemNotifyLayer.h"
#include "screens/social/player/PlayerInfoLayer.h"
#include "screens/social/ranks/LastWeekRankLayer.h"
#include "screens/social/ranks/RankChangeLayer.h"
#include "screens/social/ranks/RankTables.h"
#include "screens/social/rewards/AnnouncementLayer.h"
#include "screens/social/rewards/DailySignInLayer.h"
#include "screens/social/rewards/GiftExchangeLayer.h"
#include "screens/social/tasks/TasksLayer.h"
#include "screens/social/worldrank/NameLayer.h"
#include "screens/social/worldrank/WorldRankLayer.h"
#include "screens/stage/hud/GameUILayer.h"
#include "screens/stage/hud/GamingTipLayer.h"
#include "screens/stage/hud/ItemSlotSprite.h"
#include "screens/stage/hud/ProgressBars.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "screens/stage/result/EndlessRankLayer.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/result/StageBalanceLayer.h"
#include "ui/animation/Decorations.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/tables/Tables.h"
#include "ui/touch/Clickables.h"
#include "ui/widgets/Avatars.h"
#include "ui/widgets/Badges.h"
#include "ui/widgets/BannerSprite.h"

using namespace UI;

// To make a new class usable in layouts, include its header above and add a line here. The
// compiler checks the type but not the string, so a mistyped string still builds and shows only
// when a file asks for the name. Renaming a class needs no change in the files as long as its
// string is kept. No string occurs twice, so no line competes with another for a name.
void registerLayoutClasses() {
    // Held by reference, so that every line below fills the one shared reader and not a copy of
    // it.
    engine::LayoutReader& reader = engine::LayoutReader::shared();
    // The text is looked up when the reader asks for a key, not now, so this line needs no texts
    // to be loaded yet. The lambda captures nothing and can outlive this function.
    reader.setTextLookup([](std::string_view key) { return localized(key); });

    // The toolkit.
    reader.registerClass<AlertLayer>("AlertLayer");
    // The groups follow the places where classes are used, not the folders of their headers, and
    // are mostly in alphabetical order. Neither the grouping nor the order carries any meaning for
    // the lookup by name.
    reader.registerClass<BannerSprite>("BannerSprite");
    reader.registerClass<ClickedSprite>("ClickedSprite");
    reader.registerClass<ConfirmLayer>("ConfirmLayer");
    reader.registerClass<FlashLightSprite>("FlashLightSprite");
    reader.registerClass<PetAvatarSprite>("PetAvatarSprite");
    reader.registerClass<PlayerAvatarSprite>("PlayerAvatarSprite");
    reader.registerClass<PopUpButton>("PopUpButton");
    reader.registerClass<PopUpLabel>("PopUpLabel");
    reader.registerClass<RedDotButton>("RedDotButton");
    reader.registerClass<RichTextLabelCell>("RichTextLabelCell");
    reader.registerClass<RotatingSprite>("RotatingSprite");
    // Some names are parts of longer ones elsewhere in the list. They are separate entries, so a
    // search through the layout files should match the whole name.
    reader.registerClass<TabItem>("TabItem");
    reader.registerClass<TableCellButton>("TableCellButton");
    reader.registerClass<TouchSprite>("TouchSprite");

    // Start-up and menus.
    reader.registerClass<AboutLayer>("AboutLayer");
    // ExitGameLayer and QuitGameLayer further down are two classes with a name each, not two names
    // for one class.
    reader.registerClass<ExitGameLayer>("ExitGameLayer");
    reader.registerClass<FriendsMenu>("FriendsMenu");
    reader.registerClass<GestureTipLayer>("GestureTipLayer");
    reader.registerClass<HelpLayer>("HelpLayer");
    reader.registerClass<HelpScrollBar>("HelpScrollBar");
    reader.registerClass<HelpScrollLayer>("HelpScrollLayer");
    reader.registerClass<LeagueMenu>("LeagueMenu");
    reader.registerClass<MailsMenu>("MailsMenu");
    reader.registerClass<MainLayer>("MainLayer");
    reader.registerClass<MusicButton>("MusicButton");
    // Listed here beside the world rank classes, though its header lies in the social folder with
    // theirs.
    reader.registerClass<NameLayer>("NameLayer");
    reader.registerClass<QuitGameLayer>("QuitGameLayer");
    reader.registerClass<RoundChooserLayer>("RoundChooserLayer");
    reader.registerClass<RoundThumbSprite>("RoundThumbSprite");
    reader.registerClass<SettingLayer>("SettingLayer");
    reader.registerClass<SettingsMenu>("SettingsMenu");
    reader.registerClass<SoundButton>("SoundButton");
    reader.registerClass<StageChooserLayer>("StageChooserLayer");
    reader.registerClass<VibrateButton>("VibrateButton");
    // The string leaves out the suffix: a file writes WorldRank to get a WorldRankLayer. The cell
    // and the table below keep their full class names, so the short form must not be taken for a
    // rule.
    reader.registerClass<WorldRankLayer>("WorldRank");
    reader.registerClass<WorldRankCell>("WorldRankCell");
    reader.registerClass<WorldRankTable>("WorldRankTable");

    // The stage map.
    reader.registerClass<Chest1Sprite>("Chest1Sprite");
    // Each chest is a class of its own, because the type is a template argument and has to be
    // known when the code is compiled. A number read at run time could not choose it here.
    reader.registerClass<Chest2Sprite>("Chest2Sprite");
    reader.registerClass<Chest3Sprite>("Chest3Sprite");
    reader.registerClass<Chest4Sprite>("Chest4Sprite");
    // The numbers have two digits in the class and in the string alike, so a file writes
    // Stage01Sprite and not Stage1Sprite. The chests above have a single digit. The row ends at
    // 12; a Stage13Sprite would need both its class and a line here.
    reader.registerClass<Stage01Sprite>("Stage01Sprite");
    reader.registerClass<Stage02Sprite>("Stage02Sprite");
    reader.registerClass<Stage03Sprite>("Stage03Sprite");
    reader.registerClass<Stage04Sprite>("Stage04Sprite");
    reader.registerClass<Stage05Sprite>("Stage05Sprite");
    reader.registerClass<Stage06Sprite>("Stage06Sprite");
    reader.registerClass<Stage07Sprite>("Stage07Sprite");
    reader.registerClass<Stage08Sprite>("Stage08Sprite");
    reader.registerClass<Stage09Sprite>("Stage09Sprite");
    reader.registerClass<Stage10Sprite>("Stage10Sprite");
    reader.registerClass<Stage11Sprite>("Stage11Sprite");
    reader.registerClass<Stage12Sprite>("Stage12Sprite");
    reader.registerClass<StarSprite>("StarSprite");
    reader.registerClass<StartButton>("StartButton");

    // The stage.
    reader.registerClass<CoinProgressBar>("CoinProgressBar");
    // Progress bars are spread over several groups, each registered under its own class name. A
    // file therefore picks a particular bar by its name, and there is no common entry for all of
    // them.
    reader.registerClass<GameProgressBar>("GameProgressBar");
    reader.registerClass<GameResultLayer>("GameResultLayer");
    reader.registerClass<GameUILayer>("GameUILayer");
    reader.registerClass<GamingTipLayer>("GamingTipLayer");
    reader.registerClass<ItemSlotSprite>("ItemSlotSprite");
    reader.registerClass<PauseLayer>("PauseLayer");
    reader.registerClass<ScoreProgressBar>("ScoreProgressBar");
    // Out of alphabetical order, which does no harm, as names and not positions tell the entries
    // apart.
    reader.registerClass<EndlessRankLayer>("EndlessRankLayer");
    reader.registerClass<StageBalanceLayer>("StageBalanceLayer");

    // Mini-games.
    reader.registerClass<FlowerValleyProgressBar>("FlowerValleyProgressBar");
    reader.registerClass<FlowerValleyUILayer>("FlowerValleyUILayer");

    // Shops.
    reader.registerClass<CoinBarLayer>("CoinBarLayer");
    reader.registerClass<DiamondBarLayer>("DiamondBarLayer");
    reader.registerClass<DiamondLayer>("DiamondLayer");
    // A cell and its table are registered apart, here as in the groups below, so that a layout can
    // name either one. A new table with its own kind of row needs two lines.
    reader.registerClass<DiamondTableCell>("DiamondTableCell");
    reader.registerClass<DiamondTableLayer>("DiamondTableLayer");
    reader.registerClass<ItemBuyButton>("ItemBuyButton");
    reader.registerClass<ItemShopCell>("ItemShopCell");
    // The string is longer than the class name: a file writes ItemShopTableViewLayer to get an
    // ItemShopTableView. Changing the string to match the class would break every file that uses
    // the longer form.
    reader.registerClass<ItemShopTableView>("ItemShopTableViewLayer");
    reader.registerClass<MarketDoubleCell>("MarketDoubleCell");
    reader.registerClass<MarketItem>("MarketItem");
    reader.registerClass<MarketLayer>("MarketLayer");
    reader.registerClass<MarketTableLayer>("MarketTableLayer");
    // The third of the currency bars; the coin and diamond bars stand at the head of this group.
    reader.registerClass<SoapBarLayer>("SoapBarLayer");

    // Asking for gifts.
    reader.registerClass<AskForGiftLayer>("AskForGiftLayer");
    reader.registerClass<FriendGridViewLayer>("FriendGridViewLayer");
    reader.registerClass<FriendInfoCell>("FriendInfoCell");
    // Not a variant chosen by a setting: a file gets the simple cell only by writing this name,
    // and FriendInfoCell gives the other class.
    reader.registerClass<SimpleFriendInfoCell>("SimpleFriendInfoCell");

    // Mail and tasks.
    reader.registerClass<DailyTaskTableView>("DailyTaskTableView");
    // Mail from friends and mail from the system have separate cells and separate tables, so a
    // change to the one pair in a layout leaves the other as it was.
    reader.registerClass<MailFriendCell>("MailFriendCell");
    reader.registerClass<MailFriendTableLayer>("MailFriendTableLayer");
    reader.registerClass<MailGiftTableLayer>("MailGiftTableLayer");
    reader.registerClass<MailLayer>("MailLayer");
    reader.registerClass<MailSystemCell>("MailSystemCell");
    reader.registerClass<MailSystemTableLayer>("MailSystemTableLayer");
    reader.registerClass<MainTaskTableView>("MainTaskTableView");
    reader.registerClass<SystemNotifyLayer>("SystemNotifyLayer");
    // The daily and the main task tables have an entry each, but this is the one task cell in the
    // list.
    reader.registerClass<TaskCell>("TaskCell");
    reader.registerClass<TaskProgressBar>("TaskProgressBar");
    reader.registerClass<TasksLayer>("TasksLayer");

    // Pets.
    reader.registerClass<CardLayer>("CardLayer");
    reader.registerClass<OpenCardLayer>("OpenCardLayer");
    reader.registerClass<PetBodySprite>("PetBodySprite");
    // A short string again: PetFeed gives a PetFeedLayer. PetUpgrade at the end of this group
    // works the same way, while PetLotteryLayer keeps its suffix.
    reader.registerClass<PetFeedLayer>("PetFeed");
    reader.registerClass<PetFoodSprite>("PetFoodSprite");
    reader.registerClass<PetLotteryLayer>("PetLotteryLayer");
    reader.registerClass<PetLoveProgressBar>("PetLoveProgressBar");
    reader.registerClass<PetShopCell>("PetShopCell");
    reader.registerClass<PetTableViewLayer>("PetTableViewLayer");
    reader.registerClass<PetUpgradeLayer>("PetUpgrade");

    // Friends, mail and rewards.
    reader.registerClass<AnnouncementLayer>("AnnoucementLayer");
    // This string and the one above are spelt differently in their first word, and they name
    // different classes. Both have to match the layout files letter by letter, so copy them rather
    // than type them.
    reader.registerClass<AnnouncementTextLayer>("AnnouncementTextLayer");
    reader.registerClass<DailySignInGiftCell>("DailySignInGiftCell");
    reader.registerClass<DailySignInLayer>("DailySignInLayer");
    // The string ends in UI where the class ends in Layer, so a search for the class name alone
    // does not find the layouts that use it.
    reader.registerClass<FriendInviteLayer>("FriendInviteUI");
    reader.registerClass<FriendSearchCell>("FriendSearchCell");
    reader.registerClass<FriendsTabViewLayer>("FriendsTabViewLayer");
    reader.registerClass<GiftExchangeLayer>("GiftExchangeLayer");
    reader.registerClass<InviteFriendCell>("InviteFriendCell");
    reader.registerClass<NewFriendCell>("NewFriendCell");
    reader.registerClass<NewFriendsTabViewLayer>("NewFriendsTabViewLayer");
    reader.registerClass<PlayerInfoLayer>("PlayerInfoLayer");

    // Ranks, leagues and tasks.
    reader.registerClass<LastWeekRankCell>("LastWeekRankCell");
    reader.registerClass<LastWeekRankLayer>("LastWeekRankLayer");
    reader.registerClass<LastWeekRankTableLayer>("LastWeekRankTableLayer");
    reader.registerClass<LeagueLevelCell>("LeagueLevelCell");
    reader.registerClass<LeagueLevelChangeLayer>("LeagueLevelChangeLayer");
    reader.registerClass<LeagueListLayer>("LeagueListLayer");
    // The two sides of the league list are separate classes, so a layout has to name the left and
    // the right one each for itself.
    reader.registerClass<LeagueListLeftTable>("LeagueListLeftTable");
    reader.registerClass<LeagueListRightTable>("LeagueListRightTable");
    reader.registerClass<LeagueNotInvolvedLayer>("LeagueNotInvolvedLayer");
    reader.registerClass<LeagueRankCell>("LeagueRankCell");
    reader.registerClass<LeagueTitleCell>("LeagueTitleCell");
    reader.registerClass<LeagueTopSelfCell>("LeagueTopSelfCell");
    // Placed among the ranks and leagues by use; its name does not tell that it belongs to this
    // group.
    reader.registerClass<LoginCell>("LoginCell");
    reader.registerClass<RankChangeLayer>("RankChangeLayer");
    reader.registerClass<RankTableCell>("RankTableCell");
    reader.registerClass<RankTableViewLayer>("RankTableViewLayer");
}
