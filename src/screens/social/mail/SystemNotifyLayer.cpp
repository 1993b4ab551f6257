/*
 * Shows one opened mail in a modal pop-up: its date, the player's name, and the text followed by
 * its gifts as icon tokens. The factory builds the layer from its layout and then hands it the
 * mail, and the layer's own copy decides which of two buttons stays. A tap on that button fires an
 * event that carries the copy.
 */
#include "screens/social/mail/SystemNotifyLayer.h"

#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "korvlib/time/TimeHelper.h"
#include "player/GlobalData.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/popups/PopUpLayers.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/touch/TouchPriority.h"

#include <fmt/format.h>

namespace UI {

using Data::GiftType;

namespace {

// Items with this id or a higher one yield no token, so a gift of item 30 is left out of the text.
constexpr int kItemIdLimit = 30;

// Turns one gift into rich text: item 7 with a count of 3 becomes ::item_7::x3. Unknown types, and
// gifts that are not to be shown, give an empty string, which adds nothing to the text.
std::string tokenOf(const Data::GiftData& gift) {
    const auto token = [&gift](bool isShown, std::string_view icon) {
        return isShown ? fmt::format("::{}::x{}", icon, gift.count) : std::string();
    };
    switch (gift.type) {
    case GiftType::Item: return token(gift.count > 0 && gift.id < kItemIdLimit, fmt::format("item_{}", gift.id));
    // Food is shown whatever its count, even 0.
    case GiftType::PetFood: return token(true, fmt::format("food_{}", gift.id));
    case GiftType::Coin: return token(gift.count != 0, "coin");
    case GiftType::Diamond: return token(gift.count != 0, "diamond");
    case GiftType::Soap: return token(gift.count != 0, "soap");
    default: return {};
    }
}

} // namespace

SystemNotifyLayer* SystemNotifyLayer::createFromLayoutIfPresent(const Data::MailSystemItem& mail) {
    return createOrNull("PopUp/SystemNotifyUI", [&mail]() -> SystemNotifyLayer& {
        auto& layer = LayoutFileHelper::create<SystemNotifyLayer>("PopUp/SystemNotifyUI");
        layer.initData(mail);
        return layer;
    });
}

void SystemNotifyLayer::bind(engine::LayoutBinder& layout) {
    layout.member("m_timeLabel", m_timeLabel);
    layout.member("m_content", m_content);
    layout.member("m_name", m_name);
    layout.member("m_btnDelete", m_btnDelete);
    layout.member("m_btnReceive", m_btnReceive);
    layout.member("m_btnClose", m_btnClose);
    layout.handler("onBtnDeleteUpInside", withClickSound(this, &SystemNotifyLayer::onBtnDeleteUpInside));
    layout.handler("onBtnReceiveUpInside", withClickSound(this, &SystemNotifyLayer::onBtnReceiveUpInside));
    layout.handler("onBtnCloseUpInside", withClickSound(this, &SystemNotifyLayer::onBtnCloseUpInside));
}

void SystemNotifyLayer::onNodeLoaded(engine::Node*) {
    makeModal(kModalPriority, kModalButtonPriority, {m_btnDelete.get(), m_btnReceive.get(), m_btnClose});
    m_content->setHorizontalAlignment(RichTextLabel::Horizontal::Left);
    m_content->setVerticalTextAlignment(RichTextLabel::Vertical::Top);
}

void SystemNotifyLayer::initData(const Data::MailSystemItem& mail) {
    // Must come first: isNotifyHasRewards and getGiftsText both read m_mail, not the argument.
    m_mail = mail;
    (isNotifyHasRewards() ? m_btnDelete : m_btnReceive)->removeFromParent();
    m_timeLabel->setString(Utils::TimeHelper::getTimeByTimestampYMD(mail.time));
    m_name->setString(localized("name_label", Data::GlobalData::sharedGlobalData().getName()));
    m_content->setString(mail.content + '\n' + getGiftsText());
}

std::string SystemNotifyLayer::getGiftsText() const {
    std::string text;
    // Tokens follow each other without a separator: 5 coins and 2 soaps give ::coin::x5::soap::x2.
    for (const Data::GiftData& gift : m_mail.gifts)
        text += tokenOf(gift);
    return text;
}

} // namespace UI
