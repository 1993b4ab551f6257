/*
 * Keeps the pet's grade record and passes it to the view each time the server answers. One request
 * serves both for asking and for upgrading, and one slot takes both answers, telling them apart by
 * the reply's own flag. Name, description and picture come from the local table, while levels,
 * bonuses and prices come from the reply. The view must exist before the first answer is handled,
 * since the answer is drawn at once.
 */
#include "screens/pets/upgrade/PetUpgradeScene.h"

#include "korvlib/text/StringHelper.h"
#include "online/clients/PetClient.h"
#include "platform/analytics/LogHelper.h"
#include "platform/audio/AudioManager.h"
#include "player/GlobalData.h"
#include "screens/pets/upgrade/PetUpgradeLayer.h"
#include "ui/resources/PetResourceHelper.h"

#include <algorithm>
#include <span>

namespace Controller {

using namespace engine;

namespace {

// Turns effect numbers into localized lines, each ended by a newline. Numbers outside 1 to
// kEffectCount are skipped, so {1, 0} gives just the text of item_effect_1; an empty list gives an
// empty string.
std::string describeEffects(std::span<const std::uint8_t> effects) {
    std::string lines;
    for (const std::size_t effect : effects) {
        if (effect >= 1 && effect <= Data::PetGradeInfo::kEffectCount)
            lines += localized(fmt::format("item_effect_{}", effect)) + '\n';
    }
    return lines;
}

} // namespace

void PetUpgradeScene::bind(LayoutBinder& layout) {
    // The base binds its own handlers first; without this call they would be missing from the
    // layout.
    PetScene::bind(layout);
    layout.handler("onBtnUpgraderUpInside", this, &PetUpgradeScene::onBtnUpgraderUpInside);
}

// Without the pets' table the pet would have no name nor picture: it is checked before the server is asked.
void PetUpgradeScene::initData() {
    UI::PetResourceHelper::sharedPetResourceHelper().requireTable();
    getUpgradePet(false);
}

void PetUpgradeScene::initUI() {
    m_petUpgradeLayer = UI::PetUpgradeLayer::createWithOwner(this);
    addChild(m_petUpgradeLayer);

    const Data::PetItem pet = UI::PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(m_info.petId);
    m_info.resource = pet.resource;
    m_info.name = pet.name;
    m_info.comment = pet.comment;
    // Holds only until the first reply, when showGrade replaces it with the server's maximum.
    m_info.highestLevel = pet.highestLevel;
    // The layer copies the texts into its labels here, so the record's name and comment must be
    // filled in before.
    m_petUpgradeLayer->initPatInfo(m_info);
    raiseInitUIDoneEvent();
}

void PetUpgradeScene::onBtnUpgraderUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        playButtonClickedSfx();
    else if (checkAffordable(m_info.coinCost, m_info.diamondCost))
        getUpgradePet(true);
}

void PetUpgradeScene::getUpgradePet(bool doUpgrade) {
    auto& client = makePreparingClient<Model::PetClient>();
    client.upgradePetEvent.connect(this, &PetUpgradeScene::getUpgradePetSlot);
    client.errorEvent.connect(this, &PetUpgradeScene::onGetUpgradePetFail);
    // The pet's number is narrowed to the 16 bits that the request takes.
    client.postUpgradePet(static_cast<std::uint16_t>(m_info.petId), doUpgrade);
}

void PetUpgradeScene::getUpgradePetSlot(const Data::StructPetUpgradeResult& result) {
    // A reply that only tells the grade completes the preparation; the animation, the sound and
    // the log entries are left to a real upgrade.
    if (!result.upgraded) {
        showGrade(result);
        return raiseInitDataDoneEvent();
    }
    // Must precede showGrade, which overwrites the prices. On reaching level 4 the record still
    // holds what level 4 cost, while the reply already carries the price of level 5.
    reportPrice(result.level);
    showGrade(result);
    m_petUpgradeLayer->doUpAnimation();
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::PetUpgrade);

    Data::GlobalData& player = Data::GlobalData::sharedGlobalData();
    // The pet's new level makes the lists loaded earlier out of date, so both are marked for a
    // refresh.
    player.setNeedToRefreshPetList(true);
    player.setNeedToRefreshFriendRank(true);
}

void PetUpgradeScene::onGetUpgradePetFail(const WebSocketNS::ErrorData& error) {
    // Other error codes show no message from here. The record stays untouched, so the screen keeps
    // the last known grade.
    if (error.code == WebSocketNS::_ErrorCode::TimeOut)
        showTips(error.message);
}

// Each currency is logged on its own, and a price of 0 leaves no entry.
void PetUpgradeScene::reportPrice(int newLevel) const {
    if (m_info.coinCost != 0)
        Utils::LogHelper::loseCoinPetLevelUp(m_info.coinCost, m_info.petId, newLevel);
    if (m_info.diamondCost != 0)
        Utils::LogHelper::loseDiamondPetLevelUp(m_info.diamondCost, m_info.petId, newLevel);
}

void PetUpgradeScene::showGrade(const Data::StructPetUpgradeResult& result) {
    // The copies write from the start of the record's arrays, which must be at least as long as
    // the lists in the reply.
    std::ranges::copy(result.times, m_info.effectTime.begin());
    std::ranges::copy(result.percents, m_info.effectProgress.begin());
    m_info.scorePlus = result.scorePlus;
    m_info.coinPlus = result.coinPlus;
    // The reply numbers its next bonuses: the first is the score's, the second the coins'.
    m_info.nextScorePlus = result.nextPlus1;
    m_info.nextCoinPlus = result.nextPlus2;
    m_info.coinCost = result.coinCost;
    m_info.diamondCost = result.diamondCost;
    m_info.level = result.level;
    m_info.highestLevel = result.maxLevel;
    m_info.nextEffects = describeEffects(result.effects);
    // Comes last, because the layer reads the record through its pointer and would otherwise draw
    // old values.
    m_petUpgradeLayer->updatePetPlate();
}

} // namespace Controller
