// Plays the movements of an armature, which owns it, and reports their events. A callback may replace or clear itself,
// play another movement, or remove the armature.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Armature;
class Bone;
struct MovementData;

enum class MovementEvent { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    using MovementCallback = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    // The frames count sixtieths of a second: that of the event, and that which the movement has reached.
    using FrameCallback = std::function<void(Bone&, const std::string& event, int eventFrame, int currentFrame)>;

    explicit ArmatureAnimation(Armature& armature) : m_armature(armature) {}

    int movementCount() const;
    bool hasMovement(std::string_view name) const;

    // From the beginning, ending a pause; Start is raised before this returns. False, with an error in the log and
    // nothing changed, when there is no such movement.
    bool play(std::string_view name);
    bool playByIndex(int index);

    // Each of these keeps the pose. Only a pause can be resumed.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    void stop();

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }

    // Of the movement played last; empty before the first.
    std::string_view movementName() const;

    // It also holds for later movements.
    void setSpeedScale(float scale) { m_speedScale = scale; }

    // An empty function clears the callback.
    void setMovementCallback(MovementCallback callback) { m_movementCallback = std::move(callback); }
    void setFrameCallback(FrameCallback callback) { m_frameCallback = std::move(callback); }

private:
    friend class Armature;

    void start(const MovementData& movement);
    void advance(float seconds);
    bool raiseFrameEvents();
    bool raise(MovementEvent event);

    Armature& m_armature;
    const MovementData* m_movement = nullptr;
    float m_time = 0;
    float m_speedScale = 1;
    std::size_t m_nextEvent = 0;
    unsigned m_interruptions = 0; // Tells the raiser of an event that its callback played or stopped something.
    bool m_playing = false;
    bool m_paused = false;
    MovementCallback m_movementCallback;
    FrameCallback m_frameCallback;
};

} // namespace engine
