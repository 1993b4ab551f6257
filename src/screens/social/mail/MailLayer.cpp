/*
 * Binds the three tabs and their tables, and works out the red dots, button states and empty
 * picture from the tables' counts. Nothing here watches the tables, so the matching refresh method
 * must run after a table changes. Those methods and switchToTab end by deciding the empty picture
 * again for the current tab.
 */
#include "screens/social/mail/MailLayer.h"

#include "engine/controls/Button.h"
#include "engine/scene/Sprite.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

// MailScene passes itself as the owner; its bind supplies the handlers of the buttons.
MailLayer* MailLayer::createFromLayoutWithOwner(engine::Object* owner) {
    return &LayoutFileHelper::create<MailLayer>("MailUI", owner);
}

void MailLayer::bind(engine::LayoutBinder& layout) {
    TabbedLayer::bind(layout);
    layout.member("m_friMsgLayer", page(kFriendTab));
    layout.member("m_sysMsgLayer", page(kSystemTab));
    layout.member("m_giftMsgLayer", page(kGiftTab));
    layout.member("m_noResult", m_noResult);
    layout.member("m_btnFriendGetAll", m_btnFriendGetAll);
    layout.member("m_btnFriendSendAll", m_btnFriendSendAll);
    layout.member("m_mailFriendTableLayer", m_mailFriendTableLayer);
    layout.member("m_mailSystemTableLayer", m_mailSystemTableLayer);
    layout.member("m_mailGiftTableLayer", m_mailGiftTableLayer);
}

void MailLayer::switchToTab(int tab) {
    // The base class goes first, so that currentTab() gives the new tab when the empty picture is
    // decided.
    TabbedLayer::switchToTab(tab);
    refresNoResult();
}

void MailLayer::refreshFriendTable() {
    // Each button needs a row of its own kind: with two gifts and no wish, only the first is
    // enabled.
    m_btnFriendGetAll->setEnabled(friendTable().getRecvMsgCount() > 0);
    m_btnFriendSendAll->setEnabled(friendTable().getSendMsgCount() > 0);
    setRedDot(kFriendTab, !isEmpty(kFriendTab));
    refresNoResult();
}

void MailLayer::refreshSystemTable() {
    setRedDot(kSystemTab, !isEmpty(kSystemTab));
    refresNoResult();
}

void MailLayer::refreshGiftTable() {
    setRedDot(kGiftTab, !isEmpty(kGiftTab));
    refresNoResult();
}

void MailLayer::refresNoResult() {
    m_noResult->setVisible(isEmpty(currentTab()));
}

// The friend tab counts gifts and wishes, so a message of another direction doesn't fill it. An
// unknown tab counts as not empty, which hides the picture.
bool MailLayer::isEmpty(int tab) const {
    switch (tab) {
    case kFriendTab: return friendTable().getRecvMsgCount() + friendTable().getSendMsgCount() == 0;
    case kSystemTab: return systemTable().getSystemMailCount() == 0;
    case kGiftTab: return giftTable().getSystemMailCount() == 0;
    default: return false;
    }
}

} // namespace UI
