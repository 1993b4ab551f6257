// The actions made of other actions: sequence, spawn, repetition and easing.
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine::act {

namespace {

using Steps = std::vector<Ref<Action>>;

// The results are bare pointers that last only until the frame ends, so callers pass them straight
// on to sequence() or spawn().
std::vector<Action*> transformed(const Steps& steps, Action* (Action::*operation)() const) {
    std::vector<Action*> result;
    for (const auto& step : steps)
        result.push_back((step.get()->*operation)());
    return result;
}

// The references keep the steps alive between frames, and without nulls the loops below can
// dereference each one.
Steps withoutNulls(const std::vector<Action*>& actions) {
    Steps steps(actions.begin(), actions.end());
    std::erase_if(steps, [](const Ref<Action>& step) { return !step; });
    return steps;
}

// A step that removes its node is stopped through the sequence's own stop(), and must not be
// stopped again afterwards.
void stopIfRunning(Action& action) {
    if (action.target())
        action.stop();
}

class Sequence : public Action {
public:
    Sequence(float seconds, Steps steps) : Action(seconds), m_steps(std::move(steps)) {}

    // No step starts here. Each starts when its turn comes, so it takes its start values from what
    // the steps before it left.
    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        m_current = 0;
        m_stepBegin = 0;
    }

    void update(float t) override {
        // Taken before the loop, because a step may stop this sequence while later instants still
        // need the node.
        Node& node = *target();
        // A step may also start this sequence anew. The count then differs, and this older pass
        // must leave before it advances the new run's position.
        const unsigned run = startCount();
        const float time = t * duration();
        while (m_current < m_steps.size()) {
            Action& step = *m_steps[m_current];
            if (!target() && step.duration() > 0)
                return;
            if (!step.target())
                step.startWithTarget(node);
            // With steps of 0.3 and 1 seconds, t = 0.5 is 0.65 seconds: the first step is finished
            // and the second gets 0.35. At t = 1 the times are not compared, so rounding in the
            // summed durations cannot leave a step unfinished.
            if (t < 1 && step.duration() > 0 && time < m_stepBegin + step.duration()) {
                step.update((time - m_stepBegin) / step.duration());
                return;
            }
            step.update(1);
            if (run != startCount())
                return;
            stopIfRunning(step);
            m_stepBegin += step.duration();
            ++m_current;
        }
    }

    void stop() override {
        // Only the current step can be running: earlier ones were stopped as they finished, and
        // later ones have not started.
        if (m_current < m_steps.size())
            stopIfRunning(*m_steps[m_current]);
        Action::stop();
    }

    Action* copy() const override { return sequence(transformed(m_steps, &Action::copy)); }

    Action* reverse() const override {
        auto steps = transformed(m_steps, &Action::reverse);
        std::ranges::reverse(steps);
        return sequence(steps);
    }

private:
    Steps m_steps;
    std::size_t m_current = 0;
    float m_stepBegin = 0;
};

class Spawn : public Action {
public:
    Spawn(float seconds, Steps actions) : Action(seconds), m_actions(std::move(actions)) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        for (const auto& action : m_actions)
            action->startWithTarget(node);
    }

    // The longest actions get t as it is, so that an easing around the spawn can overshoot with them.
    void update(float t) override {
        for (const auto& action : m_actions) {
            // Either it has finished, or another action stopped the whole spawn during this loop.
            if (!action->target())
                continue;
            // Comparing floats for equality works here, as spawn() takes the duration unchanged
            // from the longest action.
            if (action->duration() > 0 && action->duration() == duration()) {
                action->update(t);
            } else if (action->duration() > 0 && t * duration() < action->duration()) {
                // In a spawn of 1 second, an action of 0.4 seconds gets 0.5 at t = 0.2, and is
                // finished from t = 0.4 on.
                action->update(t * duration() / action->duration());
            } else {
                action->update(1);
                stopIfRunning(*action);
            }
        }
    }

    void stop() override {
        for (const auto& action : m_actions)
            stopIfRunning(*action);
        Action::stop();
    }

    Action* copy() const override { return spawn(transformed(m_actions, &Action::copy)); }

    Action* reverse() const override {
        auto actions = transformed(m_actions, &Action::reverse);
        for (Action*& action : actions) {
            // Actions that began together must end together in reverse. In a spawn of 1 second,
            // one of 0.4 seconds first waits 0.6.
            if (action && action->duration() < duration())
                action = sequence({wait(duration() - action->duration()), action});
        }
        return spawn(actions);
    }

private:
    Steps m_actions;
};

class Wrapper : public Action {
public:
    explicit Wrapper(Action& inner) : Action(inner.duration()), m_inner(&inner) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        m_inner->startWithTarget(node);
    }

    void stop() override {
        stopIfRunning(*m_inner);
        Action::stop();
    }

protected:
    const Ref<Action> m_inner;
};

class RepeatForever : public Wrapper {
public:
    using Wrapper::Wrapper;

    void startWithTarget(Node& node) override {
        Wrapper::startWithTarget(node);
        m_lapTime = 0;
    }

    void update(float t) override { m_inner->update(t); }

    // A lap of no length happens once a frame.
    bool advance(float seconds) override {
        m_lapTime += seconds;
        // A long frame may hold several laps. With laps of 0.5 seconds, 1.2 seconds finish two and
        // leave 0.2, so the third is shown at 0.4.
        while (m_lapTime >= duration()) {
            update(1);
            // The lap itself stopped this action, so there is no node to start another on.
            if (!target())
                return true;
            stopIfRunning(*m_inner);
            m_inner->startWithTarget(*target());
            // Leaving here also avoids an endless loop and the division by zero below.
            if (duration() == 0)
                return false;
            m_lapTime -= duration();
        }
        update(m_lapTime / duration());
        return false;
    }

    Action* copy() const override { return repeatForever(m_inner->copy()); }
    Action* reverse() const override { return repeatForever(m_inner->reverse()); }

private:
    float m_lapTime = 0;
};

using Curve = std::function<float(float)>;

Action* ease(Action* action, Curve curve);

// Plays a curve backwards from its end, which turns an ease-in into an ease-out. For a curve t *
// t, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
Curve mirrored(Curve curve) {
    return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

class Ease : public Wrapper {
public:
    Ease(Action& inner, Curve curve) : Wrapper(inner), m_curve(std::move(curve)) {}

    // The ends bypass the curve, so the inner action begins and finishes exactly even if the curve
    // is slightly off there.
    void update(float t) override { m_inner->update(t == 0 || t == 1 ? t : m_curve(t)); }

    Action* copy() const override { return ease(m_inner->copy(), m_curve); }
    // Mirroring makes the reverse pass through the same states at the same pace, only backwards.
    Action* reverse() const override { return ease(m_inner->reverse(), mirrored(m_curve)); }

private:
    Curve m_curve;
};

// Null passes through, and sequence() and spawn() then drop it.
Action* ease(Action* action, Curve curve) {
    return action ? make<Ease>(*action, std::move(curve)) : nullptr;
}

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    Steps held = withoutNulls(steps);
    float seconds = 0;
    for (const auto& step : held)
        seconds += step->duration();
    return make<Sequence>(seconds, std::move(held));
}

Action* spawn(const std::vector<Action*>& actions) {
    Steps held = withoutNulls(actions);
    float seconds = 0;
    for (const auto& action : held)
        seconds = std::max(seconds, action->duration());
    return make<Spawn>(seconds, std::move(held));
}

Action* repeatForever(Action* action) {
    return action ? make<RepeatForever>(*action) : nullptr;
}

Action* backOut(Action* action) {
    return ease(action, easing::backOut);
}

Action* exponentialIn(Action* action) {
    return ease(action, easing::exponentialIn);
}

Action* exponentialOut(Action* action) {
    return ease(action, mirrored(easing::exponentialIn));
}

Action* sineIn(Action* action) {
    return ease(action, easing::sineIn);
}

Action* elasticOut(Action* action, float period) {
    return ease(action, [period](float t) { return easing::elasticOut(t, period); });
}

Action* bounceOut(Action* action) {
    return ease(action, easing::bounceOut);
}

} // namespace engine::act
