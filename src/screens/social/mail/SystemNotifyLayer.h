// An opened mail, with a button to take its rewards or, if it has none, to delete it. Neither closes it: the opener
// does that when the server has answered.
#pragma once

#include "screens/social/mail/MailItems.h"
#include "screens/social/shared/ModalLayer.h"

namespace engine {
class Label;
}

namespace UI {

class PopUpLabel;

class SystemNotifyLayer : public ModalLayer {
public:
    // Null, with the file named in the log, when one of its files is missing or damaged.
    static SystemNotifyLayer* createFromLayoutIfPresent(const Data::MailSystemItem& mail);

    bool isNotifyHasRewards() const { return !m_mail.gifts.empty(); }

    // As rich text: an icon and a count for each.
    std::string getGiftsText() const;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<Data::MailSystemItem> receiveEvent;
    Korvlib::Event<Data::MailSystemItem> deleteEvent;

private:
    void initData(const Data::MailSystemItem& mail);
    void onBtnReceiveUpInside() { receiveEvent.fire(m_mail); }
    void onBtnDeleteUpInside() { deleteEvent.fire(m_mail); }
    void onBtnCloseUpInside() { close(); }

    Data::MailSystemItem m_mail;
    engine::Label* m_timeLabel = nullptr;
    engine::Label* m_name = nullptr;
    PopUpLabel* m_content = nullptr;
    engine::Ref<engine::Button> m_btnDelete;
    engine::Ref<engine::Button> m_btnReceive;
    engine::Button* m_btnClose = nullptr;
};

} // namespace UI
