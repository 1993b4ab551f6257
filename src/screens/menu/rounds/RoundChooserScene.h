// Where the player picks a round and then one of its stages. It keeps both views, and shows one at a time.
#pragma once

#include "screens/menu/MenuScenes.h"
#include "screens/menu/rounds/RoundEntry.h"

namespace UI {
class RoundChooserLayer;
class StageChooserLayer;
} // namespace UI

namespace Controller {

class RoundChooserScene : public MusicalScene {
public:
    static RoundChooserScene* create() { return engine::make<RoundChooserScene>(); }

    RoundChooserScene();
    ~RoundChooserScene() override;

    std::string_view getName() const override { return "RoundChooserScene"; }

    // Before the scene is shown: it then opens at the stages of that round.
    void setStage(int round);

private:
    void initUI() override;
    void showOnly(engine::Node* view);

    void onRoundChoosedSlot(const UI::RoundEntry& entry) { tryToChooseStage(entry); }
    void tryToChooseStage(const UI::RoundEntry& entry);
    void onStageChooserCancelSlot();
    void onStageChoosedSlot(_stage_id stage);
    void startGame();

    engine::Ref<UI::RoundChooserLayer> m_roundLayer;
    engine::Ref<UI::StageChooserLayer> m_stageLayer;
    int m_chosenRound = -1;
    int m_chosenStage = -1;
    bool m_isPreset = false;
};

} // namespace Controller
