/*
 * Keeps the rows of the mailbox's tables: counts them by kind, removes them when the scene says
 * so, and makes or reuses a cell for each one shown. A friend message is found by its id alone, a
 * mail by its id and key together. The scene refreshes the layer after a change, since these
 * methods don't touch the dots or buttons.
 */
#include "screens/social/mail/MailTables.h"

#include "data/replies/Friends.h"
#include "data/replies/Mail.h"
#include "screens/social/mail/MailCells.h"
#include "ui/resources/LayoutFileHelper.h"

#include <algorithm>

namespace UI {

using Data::MailFriendItem;
using Data::MailSystemItem;

namespace {

bool isGift(const MailFriendItem& message) {
    return message.direction == Data::StructMessage::kGiftWaiting;
}

bool isWish(const MailFriendItem& message) {
    return message.direction == Data::StructMessage::kGiftWanted;
}

// The id and key are captured by value, so the returned test stays valid after this function has
// ended.
auto isMail(std::uint32_t id, std::uint32_t key) {
    return [id, key](const MailSystemItem& mail) { return mail.id == id && mail.key == key; };
}

} // namespace

int MailFriendTableLayer::getRecvMsgCount() const {
    return static_cast<int>(std::ranges::count_if(records(), isGift));
}

int MailFriendTableLayer::getSendMsgCount() const {
    return static_cast<int>(std::ranges::count_if(records(), isWish));
}

void MailFriendTableLayer::removeData(std::uint32_t messageId) {
    removeFirst([messageId](const MailFriendItem& message) { return message.messageId == messageId; });
    table().reloadData();
}

void MailFriendTableLayer::removeAllRecvData() {
    removeIf(isGift);
}

void MailFriendTableLayer::removeAllSendData() {
    removeIf(isWish);
}

engine::TableCell* MailFriendTableLayer::cellFor(const MailFriendItem& message) {
    auto* cell = table().dequeueCell<MailFriendCell>();
    // No cell to reuse, so a new one is made and its avatar event connected. A reused cell keeps
    // that connection; connecting it again would report one touch twice.
    if (!cell) {
        cell = &LayoutFileHelper::create<MailFriendCell>("TableCell/MailFriendCell");
        cell->avatarEvent.connect(this, avatarEvent);
    }
    cell->reloadData(message);
    return cell;
}

void MailSystemTableLayer::removeData(std::uint32_t id, std::uint32_t key) {
    // Without a match the table isn't redrawn, so a mail that isn't listed here may be passed in.
    if (removeFirst(isMail(id, key)))
        table().reloadData();
}

// Takes out gift mails alone; mails of other kinds stay.
void MailSystemTableLayer::removeAllData() {
    removeIf([](const MailSystemItem& mail) { return mail.kind == Data::StructMail::kGiftMail; });
}

// Fills the item from the row with its id and key. If no row matches, the item is left unchanged.
void MailSystemTableLayer::dealMailSystemDetail(MailSystemItem& item) const {
    if (const auto row = std::ranges::find_if(records(), isMail(item.id, item.key)); row != records().end())
        item = *row;
}

engine::TableCell* MailSystemTableLayer::cellFor(const MailSystemItem& mail) {
    auto* cell = table().dequeueCell<MailSystemCell>();
    if (!cell)
        cell = &LayoutFileHelper::create<MailSystemCell>("TableCell/MailSystemCell");
    cell->reloadData(mail);
    return cell;
}

} // namespace UI
