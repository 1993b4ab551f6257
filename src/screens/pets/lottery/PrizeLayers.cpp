/*
 * Builds the two pop-ups around a card that is filled with the gift. The lottery's takes its
 * button from a layout file, starts its card at the given point and sets it moving on entering the
 * scene, then reports the OK before it goes. The stage's is put together in code over a dark veil,
 * with a big card that stands still and a button placed by the card's size.
 */
#include "screens/pets/lottery/PrizeLayers.h"

#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/SpriteFrame.h"
#include "platform/audio/AudioManager.h"
#include "screens/pets/lottery/CardLayer.h"
#include "ui/resources/LayoutFileHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/touch/Clickables.h"
#include "ui/touch/TouchPriority.h"

namespace UI {

using namespace engine;

namespace {

constexpr float kZoomSeconds = 0.2f;
constexpr float kZoom = 2;

// Out of 255, so about 70 percent opaque: the screen behind still shows through.
constexpr std::uint8_t kVeilOpacity = 180;
constexpr Point kBigCardAnchor{0.5f, 0.3f};
constexpr float kButtonBelowCard = 50;

} // namespace

OpenCardLayer& OpenCardLayer::createFromLayout(const Data::GiftData& gift, Point startPoint) {
    auto& layer = LayoutFileHelper::create<OpenCardLayer>("PetLottery/OpenCardLayer");
    // initData uses m_btnOk, so the layout has to be bound before this call.
    layer.initData(gift, startPoint);
    return layer;
}

void OpenCardLayer::bind(LayoutBinder& layout) {
    layout.member("m_btnOk", m_btnOk);
    layout.handler("onBtnOKUpInside", this, &OpenCardLayer::onBtnOKUpInside);
}

void OpenCardLayer::initData(const Data::GiftData& gift, Point startPoint) {
    m_card = &CardLayer::createFromLayout();
    m_card->setData(gift);
    m_card->setPosition(startPoint);
    // Opened before it is added, so the flight starts with an open card.
    m_card->openCardImmediately();
    addChild(m_card);

    // The layer claims each touch that reaches it, so the button gets a priority of its own.
    m_btnOk->setTouchPriority(kModalButtonPriority);
    setTouchPriority(kModalPriority);
    setTouchEnabled(true);
}

void OpenCardLayer::onEnter() {
    Layer::onEnter();
    // Spawn runs both actions together, so the card reaches double size just as it arrives in the
    // middle.
    m_card->runAction(
        act::spawn({act::scaleTo(kZoomSeconds, kZoom), act::moveTo(kZoomSeconds, contentSize().center())}));
}

void OpenCardLayer::onBtnOKUpInside(ControlEvent event) {
    if (event == ControlEvent::TouchDown)
        return Utils::AudioManager::sharedAudioManager().playButtonClickedSfx();
    // Listeners are told first, because the removal may end the layer's life.
    okEvent.fire(true);
    removeFromParent();
}

StageLuckyDrawLayer::StageLuckyDrawLayer() : ColorLayer(kBlack.withAlpha(kVeilOpacity)) {
    SpriteFrameCache::shared().addSheet(kCommonSheet);
}

bool StageLuckyDrawLayer::init(const Data::GiftData& gift) {
    CardLayer* card = CardLayer::createBigFromLayout();
    ClickedFrameSprite* button = ClickedFrameSprite::create("img/Common/btn_ok.png");
    const Point center = contentSize().center();
    card->setData(gift);
    card->setAnchor(kBigCardAnchor);
    card->setPosition(center);
    addChild(card);

    // The anchor sits at the centre, so anchorInPoints().y is how far the card reaches below it.
    // For a card 400 high that is 120, which puts the button 170 below the centre, 50 under the
    // card's edge.
    button->setPosition(center - Point{0, card->anchorInPoints().y + kButtonBelowCard});
    button->clickedEvent.connect(this, [this] { removeFromParent(); });
    addChild(button);
    return true;
}

} // namespace UI
