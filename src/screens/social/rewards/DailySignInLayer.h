// The seven gifts of the sign-in week. A touch anywhere takes today's. The pop-up credits nothing and does not close
// itself: the server grants the gift, and whoever opened the pop-up listens to confirmEvent. The configuration's list
// of gifts and the player's day statuses have to be filled beforehand; days that either lacks stay blank.
#pragma once

#include "data/GiftData.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "ui/touch/CellControls.h"

namespace engine {
class BitmapLabel;
class Label;
} // namespace engine

namespace UI {

class DailySignInGiftCell : public TouchSprite, public engine::LayoutBindable, public engine::LayoutListener {
public:
    DailySignInGiftCell();

    // Only coins, diamonds and items have an icon and a count.
    void setGift(const Data::DailySignInGift& gift);
    void setGiftStatus(_gift_status_ status);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<bool> givenEvent;

private:
    void setGiftIcon(const Data::GiftData& gift);
    void updateGiftStatus();
    void updateFlash();
    void onTouchedSlot();

    _gift_status_ m_status = _gift_status_::None;
    engine::Sprite* m_mask = nullptr;
    engine::Sprite* m_selectedSprite = nullptr;
    engine::Sprite* m_giftIcon = nullptr;
    engine::BitmapLabel* m_giftNumber = nullptr;
    engine::Label* m_day = nullptr;
    engine::Sprite* m_bgSprite = nullptr;
    engine::Sprite* m_flash = nullptr;
    // Both backgrounds are loaded with the layout: today's gift changes with a touch.
    engine::Ref<engine::SpriteFrame> m_background;
    engine::Ref<engine::SpriteFrame> m_todaysBackground;
};

class DailySignInLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    // Null once today's gift has been given, and, with the file named in the log, when one of its files is missing or
    // damaged or its layout lacks a day.
    static DailySignInLayer* createFromLayoutIfPresent();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    bool onTouchBegan(engine::Touch& touch) override;

    Korvlib::Event<bool> confirmEvent;

private:
    void initData();
    DailySignInGiftCell& cellOfDay(std::size_t index) const;
    void reportGain() const;
    void onBtnConfirmUpInside();

    Data::DailySignInGift m_todayGift;
    engine::Layer* m_giftLayer = nullptr;
    engine::Button* m_btnConfirm = nullptr;
};

} // namespace UI
