// The pop-up that redeems gift codes, under the banners of the running activities. It stays open whatever the server
// answers, and says nothing when no answer comes. A layout places it: "PopUp/GiftExchange".
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "korvlib/events/Event.h"
#include "ui/touch/TouchBlocker.h"

#include <array>

namespace Data {
struct StructActivityBannerList;
}

namespace engine {
class Button;
class EditBox;
} // namespace engine

namespace UI {

class BannerSprite;

class GiftExchangeMaskLayer : public TouchBlocker {
public:
    GiftExchangeMaskLayer();
};

class GiftExchangeLayer : public engine::Layer,
                          public engine::LayoutBindable,
                          public engine::LayoutListener,
                          public Korvlib::EventTarget {
public:
    GiftExchangeLayer();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    void onEnter() override;

private:
    void onBtnYesUpInside();
    void onBtnCloseUpInside() { removeFromParent(); }
    void onBannersDoneSlot(const Data::StructActivityBannerList& list);
    void onExchangeDoneSlot(int result);

    GiftExchangeMaskLayer* m_mask;
    bool m_bannersAsked = false;
    engine::Layer* m_textLayer = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Button* m_btnYes = nullptr;
    engine::EditBox* m_codeBox = nullptr;
    std::array<BannerSprite*, 3> m_banners{};
};

} // namespace UI
