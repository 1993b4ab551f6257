/*
 * Fills the feeding layout and keeps it in step with a pet record that it only points to. The
 * layout is bound first, then onNodeLoaded wires the tiles and adds the love bar. After that,
 * initPatInfo must supply the record before updatePetPlate may read it. Each updatePetPlate
 * redraws the love, the level and the tiles, and restarts a one-second timer on the layer's own
 * copy of the lock time. Clicks on food leave through the layer's two events, one for each tab.
 */
#include "screens/pets/feeding/PetFeedLayer.h"

#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "korvlib/time/TimeHelper.h"
#include "screens/pets/PetProgressBars.h"
#include "screens/pets/PetViews.h"
#include "screens/pets/feeding/PetFoodSprite.h"
#include "ui/resources/LayoutFileHelper.h"

#include <vector>

namespace UI {

using namespace engine;

namespace {

constexpr std::string_view kLayout = "PetFeed";
// This tag and the next two can share a value because each is looked up under a different parent.
constexpr int kLoveBarTag = 1;
constexpr int kLockTimeTag = 1;
constexpr int kFirstTileTag = 1;
constexpr int kHappyEffectTag = 103;
constexpr int kLotteryGlowTag = 104;

constexpr Point kHappyEffectAnchor{0.6f, 0.5f};
constexpr int kHappyEffectZOrder = -1;
constexpr float kLockTickSeconds = 1;

// In the order of their tags.
std::vector<PetFoodSprite*> tilesOf(const Node& tabLayer) {
    std::vector<PetFoodSprite*> tiles;
    // Stops at the first gap: with tiles tagged 1, 2 and 4, only the first two are found. Tags in
    // a layout must therefore run on without a break.
    for (int tag = kFirstTileTag; auto* tile = tabLayer.childByTag<PetFoodSprite>(tag); ++tag)
        tiles.push_back(tile);
    return tiles;
}

void serve(const Node& tabLayer, const std::vector<Client::PetFood>& foods) {
    auto food = foods.begin();
    for (PetFoodSprite* tile : tilesOf(tabLayer)) {
        // With five foods and six tiles the last tile is hidden; foods beyond the last tile are
        // not shown.
        tile->setVisible(food != foods.end());
        if (food != foods.end())
            tile->setData(*food++);
    }
}

void showLockTime(const Node& mask, std::uint32_t seconds) {
    if (auto* label = mask.childByTag<TextHolder>(kLockTimeTag))
        label->setString(Utils::TimeHelper::format(seconds));
}

} // namespace

PetFeedLayer* PetFeedLayer::createWithOwner(Object* owner) {
    return &LayoutFileHelper::create<PetFeedLayer>(kLayout, owner);
}

void PetFeedLayer::bind(LayoutBinder& layout) {
    layout.member("m_petName", m_petName);
    layout.member("m_level", m_level);
    layout.member("m_loveProgress", m_loveProgress);
    layout.member("m_progressLabel", m_progressLabel);
    layout.member("m_petSprite", m_petSprite);
    layout.member("m_loteryBtn", m_loteryBtn);
    layout.member("m_normalTab", m_normalTab);
    layout.member("m_advanceTab", m_advanceTab);
    layout.member("m_normalTabMask", m_normalTabMask);
    layout.member("m_advanceTabMask", m_advanceTabMask);
    layout.member("m_normalTabLayer", m_normalTabLayer);
    layout.member("m_advanceTabLayer", m_advanceTabLayer);
}

// The first food of the normal tab is the one that asks friends for more: a layout without it cannot be used.
void PetFeedLayer::onNodeLoaded(Node*) {
    // initFoodPlat uses this tile without testing it, and relies on this check.
    if (!m_normalTabLayer->childByTag<PetFoodSprite>(kFirstTileTag))
        throw MissingAsset(fmt::format("{}.xml", kLayout),
                           fmt::format("its m_normalTabLayer has no food tagged {}", kFirstTileTag));
    m_advanceTabMask->setVisible(false);
    // Stays disabled until setLoveProgress sees a full meter.
    m_loteryBtn->setEnabled(false);
    for (PetFoodSprite* tile : tilesOf(*m_normalTabLayer))
        tile->foodClickedEvent.connect(this, normalFoodClickedEvent);
    for (PetFoodSprite* tile : tilesOf(*m_advanceTabLayer))
        tile->foodClickedEvent.connect(this, advanceFoodClickedEvent);
    m_loveProgress->addChild(create<PetLoveProgressBar>(), 0, kLoveBarTag);
    switchToTab(Tab::Normal);
}

void PetFeedLayer::initPatInfo(bool isOwner, const Data::PetInfo& info) {
    m_isOwner = isOwner;
    // Keeps the address, not a copy: the record must outlive the layer's use of it, and later
    // changes to it appear with the next updatePetPlate.
    m_info = &info;
    initPetPlat();
    initFoodPlat();
}

void PetFeedLayer::initPetPlat() {
    if (!m_isOwner) {
        m_loteryBtn->removeFromParent();
        // The null marks a visitor's view, and setLoveProgress tests for it.
        m_loteryBtn = nullptr;
    }
    m_petName->setString(m_info->name);
    m_petSprite->setData(m_info->petId);
}

void PetFeedLayer::initFoodPlat() {
    const Client::ConfigClient& config = Client::ConfigClient::sharedShareClient();
    m_normalTabLayer->childByTag<PetFoodSprite>(kFirstTileTag)->setIsOwnerPetFood(m_isOwner);
    serve(*m_normalTabLayer, config.getFirstPetFoods());
    serve(*m_advanceTabLayer, config.getSecondPetFoods());
}

void PetFeedLayer::updatePetPlate() {
    m_progressLabel->setString(fmt::format("{}/{}", m_info->love, m_info->loveLimit));
    // Love of 30 with a limit of 120 gives a quarter of kFull; a limit of zero counts as an empty
    // meter instead of dividing by it.
    setLoveProgress(m_info->loveLimit == 0 ? 0 : m_info->love * ProgressBarBase::kFull / m_info->loveLimit);
    m_level->setString(fmt::format("Lv.{}", m_info->level));
    // Copied before the two calls below, which both read it. The countdown then lowers this copy
    // and leaves the record alone.
    m_normalTabLock = m_info->lockSeconds;
    updateTab();
    createCountDownTimer();
}

void PetFeedLayer::setLoveProgress(int percent) {
    if (auto* bar = m_loveProgress->childByTag<PetLoveProgressBar>(kLoveBarTag))
        bar->setProgress(percent);
    if (!m_loteryBtn)
        return;

    const bool isFull = percent >= ProgressBarBase::kFull;
    m_loteryBtn->setEnabled(isFull);
    // The glow is added only if its tag is absent, so repeated updates at a full meter neither
    // stack it nor restart it.
    if (!isFull) {
        m_loteryBtn->removeChildByTag(kLotteryGlowTag);
    } else if (!m_loteryBtn->childByTag(kLotteryGlowTag)) {
        if (Armature* glow = Armature::create("lottery")) {
            glow->setAnchor(kAnchorCenter);
            glow->setPosition(m_loteryBtn->contentSize().center());
            glow->animation().playByIndex(0);
            m_loteryBtn->addChild(glow, 0, kLotteryGlowTag);
        }
    }
}

void PetFeedLayer::switchToTab(Tab tab) {
    const bool isNormal = tab == Tab::Normal;
    m_normalTab->setSelected(isNormal);
    m_advanceTab->setSelected(!isNormal);
    m_normalTabLayer->setVisible(isNormal);
    m_advanceTabLayer->setVisible(!isNormal);
    refreshNormalTabLayer();
}

void PetFeedLayer::updateTab() {
    for (const Layer* tabLayer : {m_normalTabLayer, m_advanceTabLayer}) {
        for (PetFoodSprite* tile : tilesOf(*tabLayer))
            tile->refreshUI();
    }
    refreshNormalTabLayer();
}

void PetFeedLayer::refreshNormalTabLayer() {
    m_normalTabMask->setVisible(isNormalFoodLocked());
    setNoramlTabLockTime(m_normalTabLock);
    for (PetFoodSprite* tile : tilesOf(*m_normalTabLayer)) {
        // For the owner the first tile asks friends for food instead of feeding, so the lock does
        // not disable it. For a visitor it is locked like the rest.
        const bool asksFriends = m_isOwner && tile->tag() == kFirstTileTag;
        tile->disableFood(isNormalFoodLocked() && !asksFriends);
    }
}

void PetFeedLayer::setNoramlTabLockTime(std::uint32_t seconds) {
    showLockTime(*m_normalTabMask, seconds);
}

void PetFeedLayer::setAdvanceTabLockTime(std::uint32_t seconds) {
    showLockTime(*m_advanceTabMask, seconds);
}

void PetFeedLayer::createCountDownTimer() {
    // Drops a countdown still running from an earlier update, so that a new lock time starts with
    // a whole second.
    unscheduleAll();
    if (isNormalFoodLocked())
        schedule(&PetFeedLayer::downTime, kLockTickSeconds);
}

void PetFeedLayer::downTime() {
    // Testing before the decrement keeps the unsigned counter from wrapping below zero. A lock of
    // 2 shows 1, then 0, and the third tick stops the timer and frees the tiles.
    if (isNormalFoodLocked())
        return setNoramlTabLockTime(--m_normalTabLock);
    unschedule(&PetFeedLayer::downTime);
    updateTab();
}

void PetFeedLayer::doFeedAnimation() {
    // The negative order puts the effect behind the pet's other children, and its tag lets a quick
    // second feeding replace the first effect.
    m_petSprite->playEffect("pet_happy", kHappyEffectAnchor, m_petSprite->contentSize().center(), kHappyEffectZOrder,
                            kHappyEffectTag);
}

} // namespace UI
