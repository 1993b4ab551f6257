/*
 * Draws a start, a scale, an end and a duration at random for a node, then runs them on it as one
 * sequence of show, fade in, move and optional fade out. The two events mark the end of the move
 * and the end of the whole sequence.
 */
#include "screens/menu/map/FlotageFactory.h"

#include "engine/actions/Actions.h"
#include "korvlib/random/Random.h"

#include <cmath>

namespace UI {

using namespace engine;
using Korvlib::Random;

namespace {

constexpr float kFadeInSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.4f;

// The bounds lose their fractions before the draw: 10.7 to 20.9 is drawn as 10 to 20.
float drawWhole(float from, float to) {
    return static_cast<float>(Random::getValue(static_cast<int>(from), static_cast<int>(to)));
}

Point drawPoint(const Rect& area) {
    return {drawWhole(area.minX(), area.maxX()), drawWhole(area.minY(), area.maxY())};
}

} // namespace

void FlotageFactory::doAction(Node* node) {
    if (!node)
        return;
    node->setVisible(false);
    node->setPosition(drawPoint(m_settings.startArea));
    // Drawn in tenths, so 8 to 12 gives scales from 0.8 to 1.2.
    node->setScale(static_cast<float>(Random::getValue(m_settings.minScaleTenths, m_settings.maxScaleTenths)) / 10);

    const bool fades = m_settings.fadeOutAtEnd;
    // The path is built from the node's position at this moment, so the start must be set first.
    // actionEndedEvent fires before the removal, while the node is still in its layer.
    node->runAction(act::sequence(
        {act::show(), act::fadeIn(kFadeInSeconds), getMoveAction(node->position()),
         act::call([this, node] { moveEndedEvent.fire(node); }), fades ? act::fadeOut(kFadeOutSeconds) : nullptr,
         act::call([this, node] { actionEndedEvent.fire(node); }), fades ? act::removeSelf() : nullptr}));
}

Action* FlotageFactory::getMoveAction(Point start) const {
    const Point end = drawPoint(m_settings.endArea);
    if (m_settings.controlSpread <= 0)
        return act::moveTo(getDuration(), end);
    const auto [first, second] = getControllerPoint(start, end);
    return act::bezierTo(getDuration(), first, second, end);
}

// The one nearer the start comes first.
std::pair<Point, Point> FlotageFactory::getControllerPoint(Point start, Point end) const {
    const float middle = std::trunc((start.x + end.x) / 2);
    const auto spread = static_cast<float>(m_settings.controlSpread);
    const auto draw = [&] { return Point{drawWhole(middle - spread, middle + spread), drawWhole(start.y, end.y)}; };
    std::pair controls{draw(), draw()};
    // Swaps when the draws run against the path: from y 0 to 900, draws of 600 and 200 become 200
    // and 600.
    if ((controls.first.y < controls.second.y) != (start.y < end.y))
        std::swap(controls.first, controls.second);
    return controls;
}

float FlotageFactory::getDuration() const {
    return static_cast<float>(Random::getValue(m_settings.minSeconds, m_settings.maxSeconds));
}

} // namespace UI
