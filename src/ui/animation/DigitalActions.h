// Actions for counters, and one for the pictures of a key-frame animation. Each leaves a target of the wrong kind
// alone.
#pragma once

#include "engine/scene/Action.h"

#include <string>

namespace UI {

// Counts a label from one number to another.
class DigitalBeatingAction : public engine::Action {
public:
    DigitalBeatingAction(float duration, int from, int to) : Action(duration), m_fromValue(from), m_toValue(to) {}

    void update(float t) override;
    engine::Action* copy() const override;
    engine::Action* reverse() const override;

private:
    int m_fromValue;
    int m_toValue;
};

// A ghost of a bitmap-font label grows and fades over it.
class DigitalEnlargeAndFadeOutAction : public engine::Action {
public:
    using Action::Action;

    void startWithTarget(engine::Node& target) override;
    void update(float t) override;
    void stop() override;

private:
    void removeGhost();

    engine::Ref<engine::Node> m_ghostLabel;
};

// Swells about the node's centre, whatever its anchor, and shrinks back to scale 1.
class DigitalHeartBeatAction : public engine::Action {
public:
    using Action::Action;

    void startWithTarget(engine::Node& target) override;
    void update(float t) override;
    void stop() override;

private:
    float m_startScale = 1;
    engine::Point m_savedAnchor;
    engine::Point m_savedPosition;
    bool m_movedAnchor = false;
};

class ChangeFrameAction : public engine::Action {
public:
    explicit ChangeFrameAction(std::string frameName) : m_frameName(std::move(frameName)) {}

    void update(float t) override;
    engine::Action* copy() const override;

private:
    std::string m_frameName;
};

} // namespace UI
