/*
 * Holds one entry per running action and steps them on each tick. Starting and stopping keep the
 * node's m_actionCount in step with the list, and every removal goes through stopWhere().
 */
#include "engine/scene/ActionRunner.h"

#include "engine/core/Singleton.h"

namespace engine {

ActionRunner& ActionRunner::shared() {
    return singleton<ActionRunner>();
}

// Stopping runs code of the action's own, which may come back here, so each run is off the list before it is stopped.
void ActionRunner::stopWhere(auto matches) {
    while (const Run* found = m_runs.find(matches)) {
        // The run may hold the last reference, and the action is still needed after its run is
        // gone.
        const Ref<Action> action = found->action;
        --found->node->m_actionCount;
        m_runs.removeIf([found](const Run& run) { return &run == found; });
        action->stop();
    }
}

ActionRunner::~ActionRunner() {
    stopWhere([](const Run&) { return true; });
}

void ActionRunner::run(Node& node, Action& action) {
    const Ref<Action> held = &action;
    if (action.target())
        stop(action);
    ++node.m_actionCount;
    m_runs.add({&node, held, node.pauseCount()});
    action.startWithTarget(node);
}

void ActionRunner::stop(Action& action) {
    stopWhere([&](const Run& run) { return run.action == &action; });
}

void ActionRunner::stopAll(Node& node) {
    stopWhere([&](const Run& run) { return run.node == &node; });
}

Action* ActionRunner::find(const Node& node, Tag tag) {
    const Run* found = m_runs.find([&](const Run& run) { return run.node == &node && run.action->tag() == tag; });
    return found ? found->action.get() : nullptr;
}

void ActionRunner::tick(float seconds) {
    m_runs.forEach([&](Run& run) {
        if (run.node->holds(run.pauseCount))
            return;
        // A step can run code that lets go of the node.
        const auto guard = keepAlive(run.node);
        // The first step passes 0: a one-second action is then at t = 0, while an instant already
        // finishes. Matching this very run, not its action, spares one that a callback started
        // afresh.
        if (run.action->advance(std::exchange(run.stepped, true) ? seconds : 0))
            stopWhere([&](const Run& other) { return &other == &run; });
    });
}

} // namespace engine
