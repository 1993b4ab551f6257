/*
 * Loads the panel from its layout and writes numbers into the labels that bind() supplies; a
 * number set while its label is still null is dropped, not kept for later.
 */
#include "screens/stage/result/StageBalanceLayer.h"

#include "engine/text/Label.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

StageBalanceLayer* StageBalanceLayer::createFromLayoutIfPresent() {
    return LayoutFileHelper::createIfPresent<StageBalanceLayer>("PopUp/StageBalanceLayer");
}

void StageBalanceLayer::bind(engine::LayoutBinder& layout) {
    layout.member("m_coin", m_coin);
    layout.member("m_score", m_score);
    layout.member("m_combo", m_combo);
}

void StageBalanceLayer::showNumber(engine::Label* label, int number) {
    if (label)
        label->setString(std::to_string(number));
}

} // namespace UI
