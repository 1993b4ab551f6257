/*
 * Shows the gifts of a week and turns a touch into taking today's. initData() fills the cells from
 * the configured gifts and the player's statuses and remembers the available gift in m_todayGift.
 * onTouchBegan() marks the gift as given, redraws the cells and reveals the confirm button, whose
 * handler reports the gain, calls for a sync and fires confirmEvent. Each cell derives its
 * background, marks, touch and flash from the status passed to setGiftStatus().
 */
#include "screens/social/rewards/DailySignInLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "online/config/ConfigClient.h"
#include "platform/analytics/LogHelper.h"
#include "player/GlobalData.h"
#include "screens/social/shared/ClickSound.h"
#include "screens/stage/items/ItemImgPathHelper.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/TouchPriority.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace UI {

using namespace engine;
using Data::GiftType;
using Data::GlobalData;

namespace {

constexpr std::size_t kDaysOfWeek = 7;
constexpr float kFlashTurnSeconds = 4;
constexpr float kFullTurn = 360;
constexpr const char* kSignInSheet = "img/SignIn.plist";

// Indexes 0 to 6 become tags 1 to 7, which the layout has to use as well.
int tagOfDay(std::size_t day) {
    return static_cast<int>(day) + 1;
}

// Null stands for a gift without a picture: another type, or an item whose id has no image path.
// setGiftIcon() then leaves both the icon and the count alone.
SpriteFrame* iconOf(const Data::GiftData& gift) {
    switch (gift.type) {
    case GiftType::Coin: return &frameOf(kCommonSheet, "img/Common/icon_coin.png");
    case GiftType::Diamond: return &frameOf(kCommonSheet, "img/Common/icon_diamond.png");
    case GiftType::Item: {
        const char* name = ItemImgPathHelper::imgPathById(static_cast<_item_id>(gift.id));
        return name ? &frameOf(kItemsSheet, name) : nullptr;
    }
    default: return nullptr;
    }
}

} // namespace

DailySignInGiftCell::DailySignInGiftCell() {
    clickedEvent.connect(this, &DailySignInGiftCell::onTouchedSlot);
}

void DailySignInGiftCell::bind(LayoutBinder& layout) {
    layout.member("m_mask", m_mask);
    layout.member("m_selectedSprite", m_selectedSprite);
    layout.member("m_giftIcon", m_giftIcon);
    layout.member("m_giftNumber", m_giftNumber);
    layout.member("m_day", m_day);
    layout.member("m_bgSprite", m_bgSprite);
    layout.member("m_flash", m_flash);
}

// Has to run before setGift() and setGiftStatus(): it would clear the texts that the first sets,
// and the second dereferences the two backgrounds. Days that get no data keep the blank texts.
void DailySignInGiftCell::onNodeLoaded(Node*) {
    m_background = &frameOf(kSignInSheet, "img/SignIn/bg_gift.png");
    m_todaysBackground = &frameOf(kSignInSheet, "img/SignIn/bg_gift_h.png");
    m_mask->setVisible(false);
    m_selectedSprite->setVisible(false);
    m_day->setString("");
    m_giftNumber->setString("");
}

void DailySignInGiftCell::setGift(const Data::DailySignInGift& gift) {
    m_day->setString(localized("day_of_week", gift.day));
    setGiftIcon(gift.gift);
}

void DailySignInGiftCell::setGiftIcon(const Data::GiftData& gift) {
    if (SpriteFrame* icon = iconOf(gift)) {
        m_giftIcon->setFrame(*icon);
        m_giftNumber->setString(std::to_string(gift.count));
    }
}

void DailySignInGiftCell::setGiftStatus(_gift_status_ status) {
    m_status = status;
    updateGiftStatus();
    updateFlash();
}

void DailySignInGiftCell::updateGiftStatus() {
    using enum _gift_status_;
    const bool isToday = m_status == Available;
    setTouchEnable(isToday);
    m_bgSprite->setFrame(*(isToday ? m_todaysBackground : m_background));
    // Rests on the order of the enum's values. A status outside Taken to OtherDayMasked still sets
    // the background and the touch, but leaves m_selectedSprite and m_mask as they were.
    if (m_status < Taken || m_status > OtherDayMasked)
        return;
    m_selectedSprite->setVisible(m_status == Taken);
    m_mask->setVisible(m_status == Taken || m_status == OtherDayMasked);
}

void DailySignInGiftCell::updateFlash() {
    const bool isToday = m_status == _gift_status_::Available;
    m_flash->setVisible(isToday);
    // The status is set again after a touch, and a second endless turn on top of the first would
    // double the speed.
    m_flash->stopAllActions();
    if (isToday)
        m_flash->runAction(act::repeatForever(act::rotateBy(kFlashTurnSeconds, kFullTurn)));
}

void DailySignInGiftCell::onTouchedSlot() {
    setGiftStatus(_gift_status_::Taken);
    givenEvent.fire(true);
}

DailySignInLayer* DailySignInLayer::createFromLayoutIfPresent() {
    if (GlobalData::sharedGlobalData().isDailySignInGiven())
        return nullptr;
    return createOrNull("DailySignInUI", []() -> DailySignInLayer& {
        auto& layer = LayoutFileHelper::create<DailySignInLayer>("DailySignInUI");
        layer.initData();
        return layer;
    });
}

void DailySignInLayer::bind(LayoutBinder& layout) {
    layout.member("m_giftLayer", m_giftLayer);
    layout.member("m_btnConfirm", m_btnConfirm);
    layout.handler("onBtnConfirmUpInside", withClickSound(this, &DailySignInLayer::onBtnConfirmUpInside));
    // cellOfDay() dereferences the child without a test, so all seven tags must hold a gift cell.
    // The cast gives null for a missing child as well as for one of another type. For index 2 the
    // message names tag 3.
    layout.check([this]() -> std::optional<std::string> {
        for (std::size_t day = 0; day < kDaysOfWeek; ++day) {
            if (!dynamic_cast<DailySignInGiftCell*>(m_giftLayer->childByTag(tagOfDay(day))))
                return fmt::format("m_giftLayer has no day tagged {}", tagOfDay(day));
        }
        return std::nullopt;
    });
}

void DailySignInLayer::onNodeLoaded(Node*) {
    m_btnConfirm->setVisible(false);
    // The layer claims every touch that reaches it, so the button gets a priority of its own.
    m_btnConfirm->setTouchPriority(kModalButtonPriority);
}

void DailySignInLayer::initData() {
    setTouchPriority(kModalPriority);
    setTouchEnabled(true);

    const auto& gifts = Client::ConfigClient::sharedShareClient().getDailySignInGifts();
    const auto statuses = GlobalData::sharedGlobalData().getDailySignGiftsStatus();
    // Stops at the shortest of the three: five gifts and seven statuses fill days 0 to 4.
    for (std::size_t day = 0; day < std::min({kDaysOfWeek, gifts.size(), statuses.size()}); ++day) {
        // Kept for reportGain(), which runs after the touch, when the statuses may no longer mark
        // a day as available.
        if (statuses[day] == _gift_status_::Available)
            m_todayGift = gifts[day];
        DailySignInGiftCell& cell = cellOfDay(day);
        cell.setGift(gifts[day]);
        cell.setGiftStatus(statuses[day]);
        // Has to follow setGiftStatus(), which turns touch on for today's cell: here the layer as
        // a whole takes the touch.
        cell.setTouchEnable(false);
    }
}

// The layout is refused without one.
DailySignInGiftCell& DailySignInLayer::cellOfDay(std::size_t index) const {
    return dynamic_cast<DailySignInGiftCell&>(*m_giftLayer->childByTag(tagOfDay(index)));
}

bool DailySignInLayer::onTouchBegan(Touch&) {
    GlobalData& player = GlobalData::sharedGlobalData();
    // The flag is set before the statuses are read, so that the cells are redrawn from the state
    // with today's gift given.
    player.setDailySignInGiven(true);
    const auto statuses = player.getDailySignGiftsStatus();
    for (std::size_t day = 0; day < std::min(kDaysOfWeek, statuses.size()); ++day)
        cellOfDay(day).setGiftStatus(statuses[day]);
    m_btnConfirm->setVisible(true);
    return true;
}

void DailySignInLayer::reportGain() const {
    const Data::GiftData& gift = m_todayGift.gift;
    if (gift.type == GiftType::Coin)
        Utils::LogHelper::gainCoinDailySignIn(gift.count);
    else if (gift.type == GiftType::Diamond)
        Utils::LogHelper::gainDiamondDailySignIn(gift.count);
    else if (gift.type == GiftType::Item)
        Utils::LogHelper::gainItemDailySignIn(static_cast<_item_id>(gift.id), gift.count);
}

// The button stays hidden until a touch has taken the gift. The event goes last, since its
// listener may take the pop-up down.
void DailySignInLayer::onBtnConfirmUpInside() {
    reportGain();
    GlobalData::sharedGlobalData().syncEconomySoap();
    confirmEvent.fire(true);
}

} // namespace UI
