// The panel that sums up a boss stage after its chest.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

namespace UI {

class StageBalanceLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Null when the layout is missing.
    static StageBalanceLayer* createFromLayoutIfPresent();

    void setCoin(int coins) { showNumber(m_coin, coins); }
    void setScore(int score) { showNumber(m_score, score); }
    void setCombo(int combo) { showNumber(m_combo, combo); }

    void bind(engine::LayoutBinder& layout) override;

private:
    static void showNumber(engine::Label* label, int number);

    engine::Label* m_coin = nullptr;
    engine::Label* m_score = nullptr;
    engine::Label* m_combo = nullptr;
};

} // namespace UI
