// Steps the running actions of all nodes, in the order in which they were started; nodes reach it through runAction.
// An action's first step takes no time, so the leading calls of sequences started together all come before anything
// that follows a delay, however long the frame.
#pragma once

#include "engine/core/SafeList.h"
#include "engine/scene/Action.h"

namespace engine {

class ActionRunner {
public:
    static ActionRunner& shared();

    ~ActionRunner();

    void run(Node& node, Action& action);
    void stop(Action& action);
    void stopAll(Node& node);
    Action* find(const Node& node, Tag tag);

    void tick(float seconds);

private:
    struct Run {
        Node* node;
        Ref<Action> action;
        unsigned pauseCount;
        bool stepped = false;
    };

    void stopWhere(auto matches);

    SafeList<Run> m_runs;
};

} // namespace engine
