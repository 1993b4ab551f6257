/*
 * Fills the nodes of the upgrade screen from a grade record that it reads through a pointer. The
 * fixed part, which is name, picture and description, is set once by initPatInfo; the rest is
 * redrawn by updatePetPlate whenever the scene has changed the record. So initPatInfo has to come
 * first, and the record must outlive the layer's use of it. The level-up effects are separate and
 * leave the labels alone.
 */
#include "screens/pets/upgrade/PetUpgradeLayer.h"

#include "engine/controls/Button.h"
#include "engine/text/BitmapLabel.h"
#include "korvlib/text/StringHelper.h"
#include "screens/pets/PetProgressBars.h"
#include "screens/pets/PetViews.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

namespace {

// Effect 0 of the record belongs to the child with tag 1, effect 1 to tag 2 and so on, in both the
// time layer and the progress layer.
constexpr int kFirstEffectTag = 1;
constexpr int kEffectBarTag = 1;

constexpr int kFrontEffectTag = 0;
constexpr int kBehindEffectTag = 1;
// The two orders put one effect in front of the pet and the other behind it.
constexpr int kFrontZOrder = 0;
constexpr int kBehindZOrder = -1;
constexpr float kFrontEffectHeight = 0.2f; // Of the pet's.

std::string bonusText(int percent) {
    return fmt::format("+{}%", percent);
}

// Cut, not rounded, to tenths of a second.
std::string durationText(int milliseconds) {
    // 2590 ms gives 2 whole seconds and 590 / 100 = 5 tenths, so "2.5" and the localized unit.
    return fmt::format("{}.{} {}", milliseconds / 1000, milliseconds % 1000 / 100, localized("second"));
}

// The bar is made on the first call for a holder and found by its tag afterwards, so repeated
// updates do not pile up bars. A percent outside 1 to kFull is not passed on, and the bar keeps
// what it showed.
void showProgress(Node& holder, int percent) {
    if (!holder.childByTag(kEffectBarTag))
        holder.addChild(create<PetUpgradeProgressBar>(), 0, kEffectBarTag);
    auto* bar = holder.childByTag<PetUpgradeProgressBar>(kEffectBarTag);
    if (bar && percent > 0 && percent <= ProgressBarBase::kFull)
        bar->setProgress(percent);
}

} // namespace

PetUpgradeLayer* PetUpgradeLayer::createWithOwner(Object* owner) {
    // The owner goes along because the upgrade button's handler is bound by the scene, not by this
    // layer.
    auto& layer = LayoutFileHelper::create<PetUpgradeLayer>("PetUpgrade", owner);
    layer.m_coinIcon = &frameOf(kCommonSheet, "img/Common/icon_coin.png");
    layer.m_diamondIcon = &frameOf(kCommonSheet, "img/Common/icon_diamond.png");
    return &layer;
}

void PetUpgradeLayer::bind(LayoutBinder& layout) {
    layout.member("m_petName", m_petName);
    layout.member("m_petLevel", m_petLevel);
    layout.member("m_petSprite", m_petSprite);
    layout.member("m_petDesc", m_petDesc);
    layout.member("m_timeLayer", m_timeLayer);
    layout.member("m_progressLayer", m_progressLayer);
    layout.member("m_scorePlus", m_scorePlus);
    layout.member("m_coinPlus", m_coinPlus);
    layout.member("m_costIcon", m_costIcon);
    layout.member("m_cost", m_cost);
    layout.member("m_coinPlusNextLevel", m_coinPlusNextLevel);
    layout.member("m_scorePlusNextLevel", m_scorePlusNextLevel);
    layout.member("m_effectNextLevel", m_effectNextLevel);
    layout.member("m_btnUpgrader", m_btnUpgrader);
    layout.member("m_maxLevelLayer", m_maxLevelLayer);
    layout.member("m_nextLevelLayer", m_nextLevelLayer);
    layout.member("m_maxLevelLabel", m_maxLevelLabel);
}

void PetUpgradeLayer::initPatInfo(const Data::PetGradeInfo& info) {
    // Keeps the address, not a copy: later changes to the record show up at the next
    // updatePetPlate without another call here.
    m_info = &info;
    m_petName->setString(info.name);
    m_petSprite->setData(info.petId);
    m_petDesc->setString(info.comment);
}

void PetUpgradeLayer::updatePetPlate() {
    updatePetLevel();
    updateTimePlus();
    updateCurLevelPlus();
    updateNextLevelPlus();
    updateUpdateCost();
}

void PetUpgradeLayer::updatePetLevel() {
    // At the highest level the button is disabled and the panel for the next level gives way to
    // the one for the maximum. Only equality counts, so both numbers must come from the same
    // up-to-date record.
    const bool isHighest = m_info->level == m_info->highestLevel;
    m_petLevel->setString(fmt::format("Lv.{}", m_info->level));
    m_maxLevelLabel->setString(localized("petshopcell_highestlevel", m_info->highestLevel));
    m_btnUpgrader->setEnabled(!isHighest);
    m_maxLevelLayer->setVisible(isHighest);
    m_nextLevelLayer->setVisible(!isHighest);
}

void PetUpgradeLayer::updateTimePlus() {
    // Both lists share the index, so effectProgress must be at least as long as effectTime. An
    // effect without a label or a holder in the layout is passed over.
    for (int effect = 0; effect < std::ssize(m_info->effectTime); ++effect) {
        if (auto* label = m_timeLayer->childByTag<TextHolder>(kFirstEffectTag + effect))
            label->setString(durationText(m_info->effectTime[effect]));
        if (Node* holder = m_progressLayer->childByTag(kFirstEffectTag + effect))
            showProgress(*holder, m_info->effectProgress[effect]);
    }
}

void PetUpgradeLayer::updateCurLevelPlus() {
    m_coinPlus->setString(bonusText(m_info->coinPlus));
    m_scorePlus->setString(bonusText(m_info->scorePlus));
}

void PetUpgradeLayer::updateNextLevelPlus() {
    m_coinPlusNextLevel->setString(bonusText(m_info->nextCoinPlus));
    m_scorePlusNextLevel->setString(bonusText(m_info->nextScorePlus));
    m_effectNextLevel->setString(m_info->nextEffects);
}

void PetUpgradeLayer::updateUpdateCost() {
    // Diamonds are shown only when the coin price is 0 and the diamond price is not: 0 coins and
    // 30 diamonds show the diamond icon and 30. With both at 0 it is the coin icon and 0.
    const bool costsDiamonds = m_info->coinCost == 0 && m_info->diamondCost != 0;
    m_costIcon->setFrame(*(costsDiamonds ? m_diamondIcon : m_coinIcon));
    m_cost->setString(std::to_string(costsDiamonds ? m_info->diamondCost : m_info->coinCost));
}

void PetUpgradeLayer::doUpAnimation() {
    // The places are measured within the pet's own box. For a pet 100 wide and 200 high the front
    // effect sits at (50, 40), near the feet, and the one behind at (50, 100).
    const Size size = m_petSprite->contentSize();
    m_petSprite->playEffect("pet_level_up_front", kAnchorCenter, {size.width / 2, size.height * kFrontEffectHeight},
                            kFrontZOrder, kFrontEffectTag);
    m_petSprite->playEffect("pet_level_up_behind", kAnchorCenter, size.center(), kBehindZOrder, kBehindEffectTag);
}

} // namespace UI
