#include "engine/scene/Action.h"

namespace engine {

namespace {

// Sums of 1/60 in single precision fall a hair short of round durations.
constexpr float kTolerance = 1e-4f;

} // namespace

void Action::startWithTarget(Node& target) {
    m_target = &target;
    m_elapsed = 0;
    ++m_startCount;
}

bool Action::advance(float seconds) {
    m_elapsed += seconds;
    const bool done = m_elapsed + kTolerance >= m_duration;
    update(done ? 1 : m_elapsed / m_duration);
    return done;
}

} // namespace engine
