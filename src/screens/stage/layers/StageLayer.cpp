/*
 * Owns a physics world created in init(), steps it from update() on each frame that is not paused,
 * and draws its debug shapes. Until init() has run, stepping and drawing skip the missing world.
 */
#include "screens/stage/layers/StageLayer.h"

namespace UI {

bool StageLayer::init(Data::StageInfo info) {
    initBox2d();
    m_stageInfo = info;
    return true;
}

void StageLayer::initBox2d() {
    m_physics = Utils::B2Helper::create();
}

void StageLayer::gamePause() {
    // Pauses are not counted: a second one returns here, so a single gameResume() undoes however
    // many came before it.
    if (std::exchange(m_gamePaused, true))
        return;
    pause();
    for (const auto& child : children())
        child->pause();
}

void StageLayer::gameResume() {
    if (!std::exchange(m_gamePaused, false))
        return;
    resume();
    for (const auto& child : children())
        child->resume();
}

void StageLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void StageLayer::onExit() {
    Layer::onExit();
    unscheduleUpdate();
}

void StageLayer::update(float seconds) {
    if (!m_gamePaused)
        updateGame(seconds);
}

void StageLayer::updateGame(float seconds) {
    if (m_physics)
        m_physics->update(seconds);
}

void StageLayer::draw(const engine::DrawContext& context) {
    if (m_physics)
        m_physics->drawDebugData(context);
}

} // namespace UI
