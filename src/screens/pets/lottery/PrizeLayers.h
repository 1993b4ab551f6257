// The two pop-ups that show a won card. Each removes itself when its OK button is tapped.
#pragma once

#include "data/GiftData.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace engine {
class Button;
}

namespace UI {

class CardLayer;

// The lottery's: the card flies from where it lay to the middle. It takes every touch.
class OpenCardLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Throws MissingAsset without its files.
    static OpenCardLayer& createFromLayout(const Data::GiftData& gift, engine::Point startPoint);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch&) override { return true; }

    Korvlib::Event<bool> okEvent;

private:
    void initData(const Data::GiftData& gift, engine::Point startPoint);
    void onBtnOKUpInside(engine::ControlEvent event);

    engine::Button* m_btnOk = nullptr;
    CardLayer* m_card = nullptr;
};

// A stage's. Make it with engine::create.
class StageLuckyDrawLayer : public engine::ColorLayer, public Korvlib::EventTarget {
public:
    StageLuckyDrawLayer();

    // Throws MissingAsset when the card or the button cannot be made.
    bool init(const Data::GiftData& gift);
};

} // namespace UI
