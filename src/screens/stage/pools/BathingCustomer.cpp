/*
 * Shows one bather as an armature that plays while the node is on stage, and swaps it for a splash
 * when the bather is scared out. init fails for a kind that does not bathe or whose armature is
 * missing.
 */
#include "screens/stage/pools/BathingCustomer.h"

#include "engine/render/SpriteFrame.h"
#include "screens/stage/customers/Figures.h"
#include "ui/animation/Decorations.h"

namespace UI {

using namespace engine;

bool BathingCustomer::init(_rich_customer_type kind) {
    m_kind = kind;
    if (!bathes(kind))
        return false;
    m_figure = Armature::createIfPresent(bathingFigureName(kind));
    if (!m_figure)
        return false;
    addChild(m_figure);

    if (kind == _rich_customer_type::NormalMan)
        putOnCap("man_cap.png");
    else if (kind == _rich_customer_type::NormalWoman)
        putOnCap("woman_cap.png");
    return true;
}

void BathingCustomer::putOnCap(std::string_view frameName) {
    SpriteFrame* frame = SpriteFrameCache::shared().find(frameName);
    // The figure goes without a cap when it has no such bone or the frame is not in the cache.
    if (Bone* cap = m_figure->bone("cap"); cap && frame)
        cap->showDisplay(cap->addDisplay(frame));
}

void BathingCustomer::onEnter() {
    Node::onEnter();
    if (m_figure && m_figure->animation().movementCount() > 0)
        m_figure->animation().playByIndex(0);
}

void BathingCustomer::onExit() {
    Node::onExit();
    if (m_figure)
        m_figure->animation().stop();
}

void BathingCustomer::doExplode() {
    // m_figure is emptied because onExit still runs when the node itself goes, and must not touch
    // the figure removed here.
    removeChild(std::exchange(m_figure, nullptr));
    if (RemoveSelfArmatrue* pop = RemoveSelfArmatrue::create("error_pop")) {
        pop->animation().playByIndex(0);
        pop->finishedEvent.connect(this, &Node::removeFromParent);
        addChild(pop);
    }
    explodeEvent.fire({m_kind, position()});
}

} // namespace UI
