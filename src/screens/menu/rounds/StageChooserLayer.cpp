/*
 * Shows which stages of a round are open and reports what the player picks. setRoundInfo sets the
 * background, keeps the entry and rebuilds m_stageEntries from the saved progress, from which the
 * buttons are then enabled or disabled. A section's number is also its button's tag, which ties
 * the entries, the buttons and the reported stage together.
 */
#include "screens/menu/rounds/StageChooserLayer.h"

#include "data/StageInfo.h"
#include "engine/controls/Button.h"
#include "engine/scene/Sprite.h"
#include "player/UserDataHelper.h"
#include "screens/menu/rounds/RoundResourceHelper.h"
#include "ui/scenes/SceneBase.h"

namespace UI {

using namespace engine;
using Data::StageInfo;

void StageChooserLayer::bind(LayoutBinder& layout) {
    layout.member("mBgSprite", m_bgSprite);
    layout.member("m_labelButtons", m_labelButtons);
    layout.handler("buttonSelector", this, &StageChooserLayer::buttonSelector);
    std::vector<Tag> sections;
    sections.reserve(StageInfo::kSectionCount);
    for (int section = 0; section < StageInfo::kSectionCount; ++section)
        sections.emplace_back(section);
    // onChooseStage casts the sender's tag to _stage_id, so a button with tag 3 reports Boss.
    layout.handler("onChooseStage", this, &StageChooserLayer::onChooseStage, std::move(sections));
}

void StageChooserLayer::onNodeLoaded(Node*) {
    setBackKeyEnabled(true);
}

void StageChooserLayer::setRoundInfo(const RoundEntry& entry) {
    // Done before m_round changes, so that a throw leaves the old round and its entries matching.
    if (const char* background = RoundResourceHelper::getInstance().getRoundBackgroundFilePath(entry.id))
        m_bgSprite->setFile(background);
    m_round = entry;
    initStageEntries();
}

void StageChooserLayer::initStageEntries() {
    const Utils::UserDataHelper& saved = Utils::UserDataHelper::getInstance();
    // With 3 as the saved round and 1 as the saved stage, round 2 has every section open, and
    // round 3 only sections 0 and 1.
    const bool isRoundPassed = m_round.id < saved.getMaxRoundUnlocked();
    const int maxSection = saved.getMaxStageUnlocked();

    m_stageEntries.clear();
    for (int section = 0; section < StageInfo::kSectionCount; ++section) {
        m_stageEntries.push_back(
            {.id = section,
             .unlocked = isRoundPassed || section <= maxSection,
             .score = section == StageInfo::kEverSection ? 0 : saved.getStageScore(m_round.id, section)});
    }
    initStageButtons();
}

void StageChooserLayer::initStageButtons() {
    for (const StageEntry& stage : m_stageEntries) {
        if (auto* button = m_labelButtons->childByTag<Button>(stage.id))
            button->setEnabled(stage.unlocked);
    }
}

void StageChooserLayer::buttonSelector() {
    Controller::SceneBase::playButtonClickedSfx();
    // Fired while the layer is still in its parent, and nothing of the layer is used after the
    // removal.
    cancelEvent.fire(0);
    removeFromParent();
}

} // namespace UI
