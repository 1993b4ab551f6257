/*
 * Builds the row of round cards and turns taps on them into a choice. The constructor reads the
 * saved progress into m_roundEntries, and once the layout has loaded, a card is made for each
 * entry and a banner card for either end. A card's tag links it all: it comes back with the tap,
 * finds the card in the cover view and serves as the index into the entries. An unlocked round
 * leaves through roundChosenEvent, for the owner to act on.
 */
#include "screens/menu/rounds/RoundChooserLayer.h"

#include "data/StageInfo.h"
#include "engine/controls/Button.h"
#include "engine/core/Log.h"
#include "korvlib/config/Settings.h"
#include "korvlib/screen/ScreenHelper.h"
#include "korvlib/text/StringHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundResourceHelper.h"
#include "screens/menu/rounds/RoundThumbSprite.h"
#include "screens/menu/title/MainScene.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/scenes/SceneManager.h"
#include "ui/tables/CoverView.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/BannerSprite.h"

namespace UI {

using namespace engine;
using Controller::SceneManager;
using Data::StageInfo;
using Utils::UserDataHelper;

namespace {

constexpr int kBackButtonTag = 1;

// Of the screen's width.
constexpr float kRowWidth = 2.3f;
// On a screen 1136 wide the cards stand 535 apart, and on other widths in proportion.
constexpr float kCardDistance = 535.0f / 1136;

constexpr float kScaleLostPerCard = 0.4f;

// Paths on the banner host. The game has a picture of its own at the same path, to show until the host's has come.
constexpr const char* kImgUrl1 = "image/big_bar_map/AD1.png";
constexpr const char* kLinkUrl1 = "?ac=ad_redirect&link=begin";
constexpr const char* kImgUrl2 = "image/big_bar_map/AD2.png";
constexpr const char* kLinkUrl2 = "?ac=ad_redirect&link=end";

BannerSprite* createBanner(const char* imagePath, const char* linkPath) {
    auto* banner = make<BannerSprite>();
    banner->setFile(imagePath);
    // With no host set, the banner keeps the game's own picture and is given no addresses.
    if (const std::string& host = Korvlib::Settings::shared().bannerHost; !host.empty())
        banner->setData(fmt::format("http://{}/{}", host, imagePath), fmt::format("http://{}/{}", host, linkPath));
    return banner;
}

void returnToMainMenu() {
    SceneManager::sharedSceneManager().replaceScene(Controller::MainScene::create());
}

} // namespace

RoundChooserLayer::RoundChooserLayer() {
    setBackKeyEnabled(true);
    // Has to be done before the layout has loaded, because addCards() makes its cards from these
    // entries.
    initRoundEntries();
}

void RoundChooserLayer::initRoundEntries() {
    const UserDataHelper& saved = UserDataHelper::getInstance();
    const int maxRound = saved.getMaxRoundUnlocked();
    for (int round = 0; round < StageInfo::kRoundCount; ++round) {
        // The highest unlocked round counts as unlocked: with 2 saved, rounds 0, 1 and 2 are open.
        RoundEntry entry{.id = round, .unlocked = round <= maxRound};
        // A round without a name keeps the entry's default.
        if (const char* name = RoundResourceHelper::getInstance().getRoundName(round))
            entry.name = name;
        // The card's score is the sum over the round's sections.
        for (int section = 0; section < StageInfo::kSectionCount; ++section)
            entry.score += saved.getStageScore(round, section);
        m_roundEntries.push_back(std::move(entry));
    }
}

void RoundChooserLayer::bind(LayoutBinder& layout) {
    layout.member("mBtnback", m_btnBack);
    layout.handler("buttonSelector", this, &RoundChooserLayer::buttonSelector, {kBackButtonTag});
}

void RoundChooserLayer::onNodeLoaded(Node*) {
    m_btnBack->setTouchPriority(kBackButtonPriority);
    // The order matters: the cards go into the cover view, and the scroll at the end looks for a
    // card by its tag.
    createCoverView();
    addCards();
    addBannerCards();
    setContentOffsetToMaxRound();
}

void RoundChooserLayer::createCoverView() {
    const Size screen = Utils::ScreenHelper::getSize();
    m_coverView = make<CoverView>(Rect{{}, screen}, Size{screen.width * kRowWidth, screen.height},
                                  screen.width * kCardDistance, kScaleLostPerCard);
    addChild(m_coverView);
}

RoundThumbSprite* RoundChooserLayer::createCard(int tag) {
    auto* card = &LayoutFileHelper::create<RoundThumbSprite>("ccb/ItemView/RoundThumbSprite");
    // The tag tells onCardTouchedSlot() which card was tapped, since all cards share that one
    // slot.
    card->setTag(tag);
    card->touchedEvent.connect(this, &RoundChooserLayer::onCardTouchedSlot);
    return card;
}

void RoundChooserLayer::addCards() {
    for (const RoundEntry& entry : m_roundEntries) {
        // The id is also the entry's place in m_roundEntries. There may be at most 100 rounds, or
        // their tags would run into those of the banners.
        RoundThumbSprite* card = createCard(entry.id);
        card->setRoundInfo(entry);
        m_coverView->addCard(card);
    }
}

void RoundChooserLayer::addBannerCards() {
    // Kept in a member, as is the last one, so that a tap can be passed on to its banner.
    m_firstBannerCard = createCard(kFirstBannerTag);
    m_firstBannerCard->addBannerSprite(createBanner(kImgUrl1, kLinkUrl1));
    m_coverView->addCardHeader(m_firstBannerCard);

    m_lastBannerCard = createCard(kLastBannerTag);
    m_lastBannerCard->addBannerSprite(createBanner(kImgUrl2, kLinkUrl2));
    m_coverView->addCardBottom(m_lastBannerCard);
}

void RoundChooserLayer::setContentOffsetByTag(int tag) {
    m_coverView->setContentOffsetByTag(tag);
}

void RoundChooserLayer::setContentOffsetToMaxRound() {
    setContentOffsetByTag(UserDataHelper::getInstance().getMaxRoundUnlocked());
}

void RoundChooserLayer::buttonSelector(Node* sender) {
    Controller::SceneBase::playButtonClickedSfx();
    if (sender->tag() == kBackButtonTag)
        returnToMainMenu();
}

void RoundChooserLayer::onBackKey() {
    returnToMainMenu();
}

void RoundChooserLayer::onCardTouchedSlot(int tag) {
    log::debug("onCardTouchedSlot tag = {}", tag);
    Utils::AudioManager::sharedAudioManager().playChangeUISfx();

    // Checked before the tag is used as an index. The banners' tags, 100 and 101, are let through
    // by name.
    const bool isRound = tag >= 0 && tag < std::ssize(m_roundEntries);
    if (!isRound && tag != kFirstBannerTag && tag != kLastBannerTag)
        return;
    // With card 5 in the centre, a tap on card 3 only scrolls to it, and a second tap on 3 then
    // tries to start it. Banners work the same way, so a tap at the edge of the screen doesn't
    // open one.
    if (tag != m_coverView->getCardTag(m_coverView->getCurCardIndex()))
        setContentOffsetByTag(tag);
    else if (tag == kFirstBannerTag)
        m_firstBannerCard->bannerClick();
    else if (tag == kLastBannerTag)
        m_lastBannerCard->bannerClick();
    else
        tryToStartRound(m_roundEntries[tag]);
}

// A locked round can be brought to the centre like any other, and is refused only here, with a
// tip.
void RoundChooserLayer::tryToStartRound(const RoundEntry& entry) {
    if (entry.unlocked)
        roundChosenEvent.fire(entry);
    else
        SceneManager::sharedSceneManager().showTips(localized("round_unlocked"));
}

} // namespace UI
