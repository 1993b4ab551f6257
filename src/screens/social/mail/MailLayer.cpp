#include "screens/social/mail/MailLayer.h"

#include "engine/controls/Button.h"
#include "engine/scene/Sprite.h"
#include "ui/resources/LayoutFileHelper.h"

namespace UI {

MailLayer* MailLayer::createFromLayoutWithOwner(engine::Object* owner) {
    return LayoutFileHelper::create<MailLayer>("MailUI", owner);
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
    TabbedLayer::switchToTab(tab);
    refresh();
}

void MailLayer::refresh() {
    m_btnFriendGetAll->setEnabled(friendTable().getRecvMsgCount() > 0);
    m_btnFriendSendAll->setEnabled(friendTable().getSendMsgCount() > 0);
    for (const int tab : {kFriendTab, kSystemTab, kGiftTab})
        setRedDot(tab, hasMail(tab));
    m_noResult->setVisible(!hasMail(currentTab()));
}

bool MailLayer::hasMail(int tab) const {
    if (tab == kFriendTab)
        return friendTable().getRecvMsgCount() + friendTable().getSendMsgCount() > 0;
    return (tab == kSystemTab ? systemTable() : giftTable()).getSystemMailCount() > 0;
}

} // namespace UI
