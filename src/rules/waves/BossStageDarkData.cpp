/*
 * One timer first waits out the trigger time, then restarts to measure how far the darkness has
 * come.
 */
#include "rules/waves/BossStageDarkData.h"

#include <algorithm>
#include <utility>

namespace Model {

BossStageDarkData::Change BossStageDarkData::update(float ms) {
    constexpr float kPercentPerLevel = 20;

    if (m_darkRate <= 0)
        return Change::None;

    m_timer += ms;
    if (!m_started) {
        if (m_timer < m_triggerTime)
            return Change::None;
        m_started = true;
        m_timer = 1;
    }
    m_timer = std::min(m_timer, m_darkRate);

    // At a dark rate of 10000, a timer of 4000 is 40 percent, so level 2; the cap above stops it
    // at level 5.
    const int before = std::exchange(m_level, static_cast<int>(m_timer * 100 / m_darkRate / kPercentPerLevel));
    if (m_level == before)
        return Change::None;
    return m_level > before ? Change::Up : Change::Down;
}

// Before the trigger time is reached, the wait keeps its progress.
void BossStageDarkData::cancel() {
    if (m_started)
        m_timer = 0;
    m_level = 0;
}

void BossStageDarkData::reset() {
    m_started = false;
    m_timer = 0;
    m_level = 0;
}

} // namespace Model
