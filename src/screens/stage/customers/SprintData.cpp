/*
 * Splits the way to the target into equal steps, 60 for each whole second, the longer axis setting
 * the time. A new position makes it split what is left again.
 */
#include "screens/stage/customers/SprintData.h"

#include "korvlib/screen/ScreenHelper.h"

#include <algorithm>
#include <cmath>

namespace UI {

using engine::Point;

namespace {

constexpr int kSecondsAcrossScreen = 5;
constexpr int kFramesPerSecond = 60;

} // namespace

SprintData::SprintData(Point from, Point target, _game_gender pool) : m_current(from), m_target(target), m_pool(pool) {
    aim();
}

void SprintData::setCurrent(Point position) {
    // Aiming anew rounds the remaining seconds down again and changes the rate, so an unmoved
    // customer keeps the old one.
    if (position == m_current)
        return;
    m_current = position;
    aim();
}

void SprintData::aim() {
    const Point way = m_target - m_current;
    const int maxRate = static_cast<int>(Utils::ScreenHelper::getSize().width) / kSecondsAcrossScreen;
    // On a screen 640 wide maxRate is 128, so a way of (300, 100) takes 300 / 128 = 2 seconds,
    // which is 120 steps of about (2.5, 0.83).
    const int seconds = static_cast<int>(std::max(std::abs(way.x), std::abs(way.y))) / maxRate;

    // A single step that overshoots cannot fall short by rounding.
    m_rate = seconds > 0 ? way / static_cast<float>(seconds * kFramesPerSecond) : way * 2;
}

bool SprintData::step() {
    const Point before = m_target - m_current;
    m_current += m_rate;
    const Point after = m_target - m_current;
    return before.x * after.x <= 0 || before.y * after.y <= 0;
}

} // namespace UI
