/*
 * Builds the pause menu from its layout. bind has to supply both buttons before onNodeLoaded runs,
 * because that step sets their touch priority through the bound pointers.
 */
#include "screens/stage/overlays/PauseLayer.h"

#include "engine/controls/Button.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

PauseLayer& PauseLayer::createWithOwner(engine::Object* owner) {
    return LayoutFileHelper::create<PauseLayer>("ccb/PauseUI", owner);
}

void PauseLayer::bind(engine::LayoutBinder& layout) {
    layout.member("m_btnResume", m_btnResume);
    layout.member("m_btnExit", m_btnExit);
}

void PauseLayer::onNodeLoaded(engine::Node*) {
    m_btnResume->setTouchPriority(kPauseButtonPriority);
    m_btnExit->setTouchPriority(kPauseButtonPriority);
}

} // namespace UI
