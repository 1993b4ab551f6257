/*
 * Takes the scene that runs at construction as the outgoing one, which may be null, and draws the
 * incoming scene over it until finish() hands that one to the director.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/scene/Director.h"

namespace engine {

TransitionScene::TransitionScene(float duration, Scene& incoming)
    : m_duration(duration), m_incoming(&incoming), m_outgoing(Director::shared().runningScene()) {}

void TransitionScene::finish() {
    m_incoming->setVisible(true);
    Director::shared().replaceScene(m_incoming);
}

void TransitionScene::draw(const DrawContext& context) {
    if (m_outgoing)
        m_outgoing->visit(context);
    m_incoming->visit(context);
}

} // namespace engine
