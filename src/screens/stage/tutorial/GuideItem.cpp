#include "screens/stage/tutorial/GuideItem.h"

#include "ui/resources/LayoutFileHelper.h"

namespace UI {

GuideItem* GuideItem::create(bool happy) {
    return engine::create<GuideItem>(happy);
}

bool GuideItem::init(bool happy) {
    m_happy = happy;
    Node* page = LayoutFileHelper::loadIfPresent(happy ? "ccb/ItemHappyGuide" : "ccb/ItemDuckGuide");
    addChild(page);
    return page != nullptr;
}

bool GuideItem::onClicked() {
    if (m_firstClick) {
        removeAllChildren();
        addChild(LayoutFileHelper::loadIfPresent("ccb/DiamondGuide"));
        m_firstClick = false;
        diamondGuideEvent.fire(false);
    } else {
        finishedEvent.fire(m_happy);
        setTouchable(false);
        removeFromParent();
    }
    return true;
}

} // namespace UI
