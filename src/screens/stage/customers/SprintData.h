// The straight glide that carries a customer to a pool by itself, one step a frame. It takes a second for each whole
// fifth of the screen's width that lies between the two, so from nearer than that it is over at once.
#pragma once

#include "data/CustomerTypes.h"
#include "physics/BodyParams.h"

namespace UI {

class SprintData {
public:
    // Idle.
    SprintData() = default;
    SprintData(engine::Point from, engine::Point target, _game_gender pool);

    bool isActive() const { return m_pool != _game_gender::None; }
    _game_gender getSprintGender() const { return m_pool; }
    DIRECTION getDirection() const { return m_rate.x > 0 ? DIRECTION::Right : DIRECTION::Left; }

    // A customer that has been moved meanwhile is aimed anew.
    void setCurrent(engine::Point position);
    engine::Point getCurrent() const { return m_current; }

    // Takes one step, and tells whether that reached the target.
    bool step();

private:
    void aim();

    engine::Point m_current;
    engine::Point m_target;
    engine::Point m_rate;
    _game_gender m_pool = _game_gender::None;
};

} // namespace UI
