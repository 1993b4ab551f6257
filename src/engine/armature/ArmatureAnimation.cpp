/*
 * Runs the clock of one movement at a time, has the armature pose itself for each new time, and
 * then raises the events that were reached. Callbacks run in the midst of this and may start or
 * stop a movement, so start() and stop() raise m_interruptions; whoever raised an event compares
 * the count and leaves the state alone if it changed.
 */
#include "engine/armature/ArmatureAnimation.h"

#include "engine/armature/Armature.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFramesPerSecond = 60;

// A sum of frame times falls a hair short of the duration that it should meet.
constexpr float kTolerance = 1e-4f;

// Rounds, since a time just short of a frame, such as 17.999 sixtieths, would otherwise count as
// 17.
int toFrame(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

const MovementData* findMovement(const ArmatureData& data, std::string_view name) {
    const auto found = std::ranges::find(data.movements, name, &MovementData::name);
    return found == data.movements.end() ? nullptr : &*found;
}

} // namespace

int ArmatureAnimation::movementCount() const {
    return static_cast<int>(m_armature.data().movements.size());
}

bool ArmatureAnimation::hasMovement(std::string_view name) const {
    return findMovement(m_armature.data(), name) != nullptr;
}

bool ArmatureAnimation::play(std::string_view name) {
    const MovementData* movement = findMovement(m_armature.data(), name);
    if (!movement) {
        log::error("The armature {} has no movement {}", m_armature.armatureName(), name);
        return false;
    }
    start(*movement);
    return true;
}

bool ArmatureAnimation::playByIndex(int index) {
    if (index < 0 || index >= movementCount()) {
        log::error("The armature {} has no movement {}", m_armature.armatureName(), index);
        return false;
    }
    start(m_armature.data().movements[static_cast<std::size_t>(index)]);
    return true;
}

void ArmatureAnimation::stop() {
    m_playing = false;
    ++m_interruptions;
}

std::string_view ArmatureAnimation::movementName() const {
    return m_movement ? m_movement->name : std::string_view();
}

void ArmatureAnimation::start(const MovementData& movement) {
    // The Start callback may remove the armature, which owns this object, so it is held until the
    // function returns.
    const Ref<Object> alive = keepAlive(&m_armature);
    m_movement = &movement;
    m_time = 0;
    m_nextEvent = 0;
    m_playing = true;
    m_paused = false;
    ++m_interruptions;
    m_armature.pose(*m_movement, m_time);
    raise(MovementEvent::Start);
}

void ArmatureAnimation::advance(float seconds) {
    if (!isPlaying())
        return;
    const float duration = m_movement->duration;
    // A negative speed scale stands still and does not play backwards.
    const float reached = m_time + std::max(seconds * m_speedScale, 0.0f);
    const bool isOver = reached + kTolerance >= duration;
    // Time stops at the duration first, so that the last pose and the events near the end are not
    // skipped when a loop wraps.
    m_time = isOver ? duration : reached;
    m_armature.pose(*m_movement, m_time);
    if (!raiseFrameEvents() || !isOver)
        return;

    if (!m_movement->loops) {
        // Cleared before the callback, so that a movement which the callback plays is not stopped
        // afterwards.
        m_playing = false;
        raise(MovementEvent::Complete);
    } else if (raise(MovementEvent::LoopComplete)) {
        // Only now does it wrap round, so that a callback that stops the loop leaves its last pose showing.
        m_time = std::fmod(std::max(reached - duration, 0.0f), duration);
        // The time past the end is kept: with a duration of 1, reaching 1.05 goes on at 0.05.
        // Events that lie before that point are raised by the next advance().
        m_nextEvent = 0;
        m_armature.pose(*m_movement, m_time);
    }
}

// This and raise() tell whether the movement goes on as it was.
bool ArmatureAnimation::raiseFrameEvents() {
    const unsigned interruptions = m_interruptions;
    const auto& events = m_movement->events;
    // Stops at the first event still to come, so the events must be sorted by time.
    while (m_interruptions == interruptions && m_nextEvent < events.size() &&
           events[m_nextEvent].time <= m_time + kTolerance) {
        // The index moves on before the callback, since a movement started there sets it to 0 and
        // must not lose its first event.
        const FrameEventData& event = events[m_nextEvent++];
        // Calls a copy, because the callback may replace or clear the stored one while it runs.
        if (const FrameCallback callback = m_frameCallback)
            callback(*m_armature.m_bones[event.bone], event.name, toFrame(event.time), toFrame(m_time));
    }
    return m_interruptions == interruptions;
}

bool ArmatureAnimation::raise(MovementEvent event) {
    const unsigned interruptions = m_interruptions;
    if (const MovementCallback callback = m_movementCallback)
        callback(m_armature, event, m_movement->name);
    return m_interruptions == interruptions;
}

} // namespace engine
