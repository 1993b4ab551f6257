/*
 * Fills the mailbox rows from their items. The base cell writes the three labels common to both
 * kinds of row, and each derived cell adds its own picture. A friend's row chooses its texts and
 * icon from the message's direction and kind, while a system row shows the mail's own title and a
 * one-line preview of its content. Cells are reused, so connections are made once, when the layout
 * loads, and not in reloadData.
 */
#include "screens/social/mail/MailCells.h"

#include "data/replies/Friends.h"
#include "data/replies/Mail.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "korvlib/time/TimeHelper.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/touch/Clickables.h"
#include "ui/widgets/Avatars.h"

#include <algorithm>

namespace UI {

using namespace engine;
using Data::StructMail;
using Data::StructMessage;

namespace {

constexpr int kPreviewColumns = 44;

struct MessageLook {
    const char* titleKey;
    const char* contentKey;
    const char* icon;
};

// Two tests choose among four looks. A direction other than kGiftWaiting gets the sending texts,
// and a kind other than kSoap counts as food.
MessageLook lookOf(const Data::MailFriendItem& message) {
    const bool isSoap = message.kind == StructMessage::kSoap;
    if (message.direction == StructMessage::kGiftWaiting) {
        return isSoap ? MessageLook{"msg_recv_soap_title", "msg_recv_soap_content", "img/Mail/icon_get_soap.png"}
                      : MessageLook{"msg_recv_food_title", "mesg_recv_food_content", "img/Mail/icon_get_food.png"};
    }
    return isSoap ? MessageLook{"msg_send_soap_title", "msg_send_soap_content", "img/Mail/icon_send_soap.png"}
                  : MessageLook{"msg_send_food_title", "msg_send_food_content", "img/Mail/icon_send_food.png"};
}

std::string getIconFrame(const Data::MailSystemItem& mail) {
    switch (mail.kind) {
    // extra is read as a pet id for this kind alone.
    case StructMail::kPetMail: return PetResourceHelper::getPetSmallHeadFrameName(static_cast<_pet_id>(mail.extra));
    case StructMail::kGiftMail: return "img/Mail/icon_gift.png";
    case StructMail::kMessageMail: return "img/Mail/icon_messages.png";
    default: return {};
    }
}

// As much of a letter as fits on one line.
std::string previewOf(std::string text) {
    // The text is a copy, so the mail itself keeps its line breaks. One byte replaces one byte,
    // which leaves the length as it was.
    std::ranges::replace(text, '\n', ' ');
    const std::string start = StringHelper::subUTF8Byte(text, kPreviewColumns);
    // A start shorter than the text means that something was cut. The dots are added after the
    // cut, so they come on top of the limit.
    return start.size() < text.size() ? start + "..." : text;
}

} // namespace

void MailCell::bind(LayoutBinder& layout) {
    layout.member("m_titleLabel", m_titleLabel);
    layout.member("m_contentLabel", m_contentLabel);
    layout.member("m_timeLabel", m_timeLabel);
}

void MailCell::showTexts(const std::string& title, const std::string& content, std::uint32_t time) {
    m_titleLabel->setString(title);
    m_contentLabel->setString(content);
    m_timeLabel->setString(Utils::TimeHelper::getTimeByTimestampYMD(time));
}

void MailFriendCell::bind(LayoutBinder& layout) {
    MailCell::bind(layout);
    layout.member("m_avatarSprite", m_avatarSprite);
    layout.member("m_icon", m_icon);
}

void MailFriendCell::onNodeLoaded(Node*) {
    m_icon->setEnable(false); // The whole row is the button.
    // Passes the touched avatar's user id on through the cell's own event. Connecting here, once
    // per cell, keeps a reused cell from reporting one touch several times.
    m_avatarSprite->userTouchedEvent.connect(this, avatarEvent);
}

void MailFriendCell::reloadData(const Data::MailFriendItem& message) {
    const MessageLook look = lookOf(message);
    m_avatarSprite->setData(message.friendId, message.avatarUrl);
    m_icon->setFrame(look.icon);
    showTexts(localized(look.titleKey), localized(look.contentKey, message.friendName), message.time);
}

void MailSystemCell::bind(LayoutBinder& layout) {
    MailCell::bind(layout);
    layout.member("m_iconSprite", m_iconSprite);
}

void MailSystemCell::reloadData(const Data::MailSystemItem& mail) {
    if (const std::string icon = getIconFrame(mail); !icon.empty())
        m_iconSprite->setFrame(icon);
    showTexts(mail.title, previewOf(mail.content), mail.time);
}

} // namespace UI
