// The moods, or for a trouble-maker the statuses, that a customer passes through when left alone.
#pragma once

#include "data/CustomerTypes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Model {

template <class State>
struct Statement {
    State state;
    std::int32_t liveTime; // the age at which the state ends
};

template <class State>
class Timeline {
public:
    void append(State state, std::int32_t duration) {
        m_statements.push_back({state, startOf(m_statements.end()) + duration});
    }

    State first() const { return m_statements.empty() ? State::None : m_statements.front().state; }

    // What follows `current` once its time is up. The last state lasts, and so does one from outside the timeline.
    std::optional<State> successor(State current, std::int32_t age) const {
        const auto statement = find(current);
        if (statement == m_statements.end() || age < statement->liveTime || statement + 1 == m_statements.end())
            return std::nullopt;
        return statement[1].state;
    }

    // The age at which `state` begins; for one from outside the timeline, the end of the last.
    std::int32_t startOf(State state) const { return startOf(find(state)); }

private:
    using Position = typename std::vector<Statement<State>>::const_iterator;

    Position find(State state) const { return std::ranges::find(m_statements, state, &Statement<State>::state); }
    std::int32_t startOf(Position statement) const {
        return statement == m_statements.begin() ? 0 : statement[-1].liveTime;
    }

    std::vector<Statement<State>> m_statements;
};

using MoodTimeline = Timeline<_normal_customer_mood>;
using TroubleTimeline = Timeline<_trouble_customer_status>;

} // namespace Model
