/*
 * Runs the subclass's two hooks before placing the bar, and fires the event once from init() and
 * then only when the clamped value changes.
 */
#include "ui/tables/ScrollBar.h"

#include <algorithm>

namespace UI {

bool ScrollBar::init() {
    initPos();
    initBar();
    setBarPos();
    return true;
}

void ScrollBar::setPercent(float percent) {
    percent = std::clamp(percent, 0.0f, 1.0f);
    if (std::exchange(m_percent, percent) != percent)
        setBarPos();
}

void ScrollBar::setBarPos() {
    if (m_bar)
        m_bar->setPosition(engine::lerp(m_startPos, m_endPos, m_percent));
    percentChangedEvent.fire(m_percent);
}

} // namespace UI
