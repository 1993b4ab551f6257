// The mailbox's three tabs. The scene fills and empties the tables, and then has the layer refresh what follows from
// the table that changed: its tab's red dot, the friend tab's buttons, and the picture of an empty box.
#pragma once

#include "screens/social/mail/MailTables.h"
#include "screens/social/shared/TabbedLayer.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine

namespace UI {

class MailLayer : public TabbedLayer {
public:
    static constexpr int kFriendTab = 1;
    static constexpr int kSystemTab = 2;
    static constexpr int kGiftTab = 3;

    // Throws MissingAsset when its layout is missing.
    static MailLayer* createFromLayoutWithOwner(engine::Object* owner);

    MailFriendTableLayer& friendTable() const { return *m_mailFriendTableLayer; }
    MailSystemTableLayer& systemTable() const { return *m_mailSystemTableLayer; }
    MailGiftTableLayer& giftTable() const { return *m_mailGiftTableLayer; }

    void switchToTab(int tab) override;

    // Each ends with refresNoResult().
    void refreshFriendTable();
    void refreshSystemTable();
    void refreshGiftTable();

    // Shows the picture of an empty box exactly when the tab on show is one of the three and is empty.
    void refresNoResult();

    void bind(engine::LayoutBinder& layout) override;

private:
    bool isEmpty(int tab) const;

    engine::Sprite* m_noResult = nullptr;
    engine::Button* m_btnFriendGetAll = nullptr;
    engine::Button* m_btnFriendSendAll = nullptr;
    MailFriendTableLayer* m_mailFriendTableLayer = nullptr;
    MailSystemTableLayer* m_mailSystemTableLayer = nullptr;
    MailGiftTableLayer* m_mailGiftTableLayer = nullptr;
};

} // namespace UI
