/*
 * Keeps a layer's interest in touches and the back key as flags, and turns them into registrations
 * with the two dispatchers between entering and exiting. A setter called on a layer that is not
 * running registers nothing; onEnter acts on the flags. onExit withdraws both registrations but
 * leaves the flags, so a layer that enters again listens as before.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

void fillWindow(Node& node) {
    node.setIgnoreAnchor(true);
    node.setAnchor(kAnchorCenter);
    // The window is measured once, here, so a design resolution set later does not resize the
    // node.
    node.Node::setContentSize(Director::shared().winSize());
}

} // namespace

Scene::Scene() {
    fillWindow(*this);
}

Layer::Layer() {
    fillWindow(*this);
}

void Layer::setTouchEnabled(bool enabled) {
    if (std::exchange(m_touchEnabled, enabled) == enabled || !isRunning())
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().remove(*this);
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority && m_touchEnabled && isRunning())
        registerWithTouchDispatcher();
}

void Layer::setBackKeyEnabled(bool enabled) {
    m_backKeyEnabled = enabled;
    if (enabled && isRunning())
        BackKeyDispatcher::shared().add(*this);
    else
        BackKeyDispatcher::shared().remove(*this);
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::shared().add(*this, m_touchPriority, Swallow::Yes);
}

// The layer registers before its children do, so at equal priority they are asked before it.
void Layer::onEnter() {
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    if (m_backKeyEnabled)
        BackKeyDispatcher::shared().add(*this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::shared().remove(*this);
    BackKeyDispatcher::shared().remove(*this);
    Node::onExit();
}

ColorLayer::ColorLayer(Color color) {
    // setColor keeps the alpha the node already has, so the colour's own alpha is passed on as
    // opacity: 128 gives an opacity of 128.
    setColor(color);
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    Node::setContentSize(size);
}

void ColorLayer::draw(const DrawContext& context) {
    Renderer::shared().fillRect(context, localBounds());
}

} // namespace engine
