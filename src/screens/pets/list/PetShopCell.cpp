/*
 * Fills a cell of the pet list from a pet's record and passes its taps on as events. A new cell
 * and a reused one both go through reloadData, so whatever differs between an owned pet and one
 * for sale has to be set there in both directions, or a reused cell would keep the look of its
 * last pet. The cell holds a pointer to the record and hands that same pointer to its listeners,
 * so the record has to stay in place as long as the cell shows it.
 */
#include "screens/pets/list/PetShopCell.h"

#include "engine/controls/Button.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/text/StringHelper.h"
#include "player/GlobalData.h"
#include "screens/pets/PetProgressBars.h"
#include "screens/pets/PetViews.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

namespace {

// setLevel finds the progress bar again by this tag, as no member points to it.
constexpr int kLevelBarTag = 1;
constexpr float kPressedScale = 1.1f;
constexpr float kCurrencyIconScale = 0.7f; // The greyed icons are drawn at that size.

} // namespace

PetShopCell& PetShopCell::createFromLayout(Data::PetItem& item) {
    auto& cell = LayoutFileHelper::create<PetShopCell>("TableCell/PetShopCell");
    cell.reloadData(item);
    return cell;
}

void PetShopCell::bind(LayoutBinder& layout) {
    layout.member("m_bgSprite", m_bgSprite);
    layout.member("m_nameLabel", m_nameLabel);
    layout.member("m_maxLevelLabel", m_maxLevelLabel);
    layout.member("m_progressLayer", m_progressLayer);
    layout.member("m_progressNode", m_progressNode);
    layout.member("m_levelLabel", m_levelLabel);
    layout.member("m_petAbstractLaebl", m_petAbstractLaebl);
    layout.member("m_selectedSprite", m_selectedSprite);
    layout.member("m_petSprite", m_petSprite);
    layout.member("m_buyTypeSprite", m_buyTypeSprite);
    layout.member("m_costLabel", m_costLabel);
    layout.member("m_btnBuy", m_btnBuy);
    layout.member("m_btnUpgrade", m_btnUpgrade);
    layout.member("m_btnFeed", m_btnFeed);
    layout.member("m_discountSprite", m_discountSprite);
    layout.handler("onBtnUpgradeUpInside", this, &PetShopCell::onBtnUpgradeUpInside);
    layout.handler("onBtnFeedUpInside", this, &PetShopCell::onBtnFeedUpInside);
}

void PetShopCell::onNodeLoaded(Node*) {
    // The pet covers much of the row, so the list can be dragged by it.
    m_petSprite->setSwallowTouches(Swallow::No);
    // The pressed scale is the one that the layout gave the pet, so it does not grow under the
    // finger as the buy button does.
    m_petSprite->setHighlightScale(m_petSprite->scaleX());
    m_petSprite->setIsPlaySfx(false);
    m_petSprite->petClickedEvent.connect(this, petClickedEvent);

    m_btnUpgrade->setTouchPriority(kPetShopButtonPriority);
    m_btnFeed->setTouchPriority(kPetShopButtonPriority);
    m_btnBuy->setHighlightScale(kPressedScale);
    m_btnBuy->clickedEvent.connect(this, &PetShopCell::onBtnBuyClicked);
    m_progressNode->addChild(create<PetLevelProgressBar>(), 0, kLevelBarTag);
}

void PetShopCell::reloadData(Data::PetItem& item) {
    // This goes first: setDiscount and changeBtnBuyStatus read the record through m_item.
    m_item = &item;
    setLevel(item.owned, item.level, item.highestLevel);
    setSelectedSprite(item.current);
    setButton(item.owned);
    m_nameLabel->setString(item.name);
    m_petAbstractLaebl->setString(item.comment);
    m_petSprite->setData(item.id);
    setDiscount();
    changeBtnBuyStatus(item.buyEnabled);
}

void PetShopCell::setLevel(bool owned, int level, int highestLevel) {
    m_progressLayer->setVisible(owned);
    m_levelLabel->setString(fmt::format("Lv.{}", level));
    // The multiplication comes first because level / highestLevel alone would be 0 in integers for
    // each level below the highest: level 3 of 10 gives 3 * kFull / 10. A highest level of 0 gives
    // an empty bar instead of a division by zero.
    if (auto* bar = m_progressNode->childByTag<PetLevelProgressBar>(kLevelBarTag))
        bar->setProgress(highestLevel > 0 ? level * ProgressBarBase::kFull / highestLevel : 0);

    m_maxLevelLabel->setVisible(!owned);
    m_maxLevelLabel->setString(localized("petshopcell_highestlevel", highestLevel));
}

void PetShopCell::setSelectedSprite(bool current) {
    m_selectedSprite->setVisible(current);
    m_bgSprite->setFrame(current ? "img/PetShop/bg_pet_cell_current.png" : "img/PetShop/bg_pet_cell.png");
}

void PetShopCell::setButton(bool owned) {
    m_btnFeed->setVisible(owned);
    m_btnUpgrade->setVisible(owned);
    m_btnBuy->setVisible(!owned);
}

void PetShopCell::setDiscount() {
    // The badge has a coloured and a greyed picture, to match the buy button. An owned pet shows
    // none, whatever the discount.
    const bool hasDiscount = m_discountSprite->setFrameIfPresent(getDiscountSprite(m_item->buyEnabled));
    m_discountSprite->setVisible(hasDiscount && !m_item->owned);
}

// The discount becomes part of the picture's name: 8 gives icon_discount8.png for an enabled
// button and icon_discount8_disable.png for a disabled one. A discount of 4 is below the deepest
// one and gives null.
SpriteFrame* PetShopCell::getDiscountSprite(bool enabled) {
    const std::uint32_t discount = Data::GlobalData::sharedGlobalData().getPetDiscount();
    if (discount < kDeepestPetDiscount || discount > kFullPetPrice)
        return nullptr;
    return &frameOf(kPetShopSheet,
                    fmt::format("img/PetShop/icon_discount{}{}.png", discount, enabled ? "" : "_disable"));
}

void PetShopCell::changeBtnBuyStatus(bool enabled) {
    // A pet has one price on show: if its record has both, the diamonds are shown and the coins
    // are not.
    const bool costsDiamonds = m_item->diamond != 0;
    if (enabled)
        m_buyTypeSprite->setFrame(costsDiamonds ? "img/Common/icon_diamond.png" : "img/Common/icon_coin.png");
    else
        m_buyTypeSprite->setFrame(costsDiamonds ? "img/PetShop/diamond_disable.png" : "img/PetShop/coin_disable.png");
    m_buyTypeSprite->setScale(enabled ? kCurrencyIconScale : 1);
    m_costLabel->setString(std::to_string(costsDiamonds ? m_item->diamond : m_item->coin));

    // Touch and picture change together, so that a button drawn as disabled does not take a tap.
    m_btnBuy->setTouchEnable(enabled);
    m_btnBuy->setFrame(enabled ? "img/PetShop/btn_buy.png" : "img/PetShop/btn_buy_disbale.png");
}

void PetShopCell::onBtnBuyClicked() {
    Utils::AudioManager::sharedAudioManager().playButtonClickedSfx();
    // Listeners get the list's own record, not a copy, and so the price as the list last set it.
    buyEvent.fire(m_item);
}

} // namespace UI
