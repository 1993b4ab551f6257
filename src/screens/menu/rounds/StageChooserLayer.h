// The five stages of one round, over its background. It only reports the player's choice; its scene acts on it. A round
// is shown only with its own background: setRoundInfo throws MissingAsset without it, and leaves the layer as it was.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "screens/menu/rounds/RoundEntry.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace UI {

class StageChooserLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    // Reads the player's progress anew.
    void setRoundInfo(const RoundEntry& entry);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node*) override;
    void onBackKey() override { cancelEvent.fire(0); }

    Korvlib::Event<int> cancelEvent;
    Korvlib::Event<_stage_id> stageChosenEvent;

private:
    void initStageEntries();
    void initStageButtons();

    void onChooseStage(engine::Node* sender) { stageChosenEvent.fire(static_cast<_stage_id>(sender->tag())); }
    void buttonSelector();

    engine::Sprite* m_bgSprite = nullptr;
    engine::Layer* m_labelButtons = nullptr;
    RoundEntry m_round;
    std::vector<StageEntry> m_stageEntries;
};

} // namespace UI
