// The base of an animated change of scene. Give it to the director in place of the incoming scene: it shows the
// outgoing and the incoming scene behind its own children until finish(), and then gives way to the incoming one.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class TransitionScene : public Scene {
public:
    TransitionScene(float duration, Scene& incoming);

    void finish();

protected:
    float duration() const { return m_duration; }
    Scene& incomingScene() const { return *m_incoming; }

    void draw(const DrawContext& context) override;

private:
    float m_duration;
    Ref<Scene> m_incoming;
    Ref<Scene> m_outgoing;
};

} // namespace engine
