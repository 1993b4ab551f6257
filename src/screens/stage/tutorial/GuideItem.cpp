/*
 * Turns two taps into two events: the first swaps the item page for the diamond page, the second
 * reports the end and takes the node away.
 */
#include "screens/stage/tutorial/GuideItem.h"

#include "ui/resources/LayoutFileHelper.h"

namespace UI {

GuideItem* GuideItem::create(bool happy) {
    return engine::create<GuideItem>(happy);
}

bool GuideItem::init(bool happy) {
    m_happy = happy;
    addChild(&LayoutFileHelper::create(happy ? "ccb/ItemHappyGuide" : "ccb/ItemDuckGuide"));
    m_diamondPage = &LayoutFileHelper::create("ccb/DiamondGuide");
    return true;
}

bool GuideItem::onClicked() {
    if (m_firstClick) {
        removeAllChildren();
        addChild(m_diamondPage);
        m_firstClick = false;
        diamondGuideEvent.fire(false);
    } else {
        // Fired before removeFromParent, which may release the last reference to this node.
        finishedEvent.fire(m_happy);
        setTouchable(false);
        removeFromParent();
    }
    return true;
}

} // namespace UI
