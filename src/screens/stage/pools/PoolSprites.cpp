/*
 * Places a pool's picture and asks for its physics body, floats up the combo count, and runs the
 * ice block as a count of taps. The count and the ice take themselves off the stage: the first at
 * the end of its action, the second when an animation event arrives after it is broken.
 */
#include "screens/stage/pools/PoolSprites.h"

#include "engine/actions/Actions.h"
#include "korvlib/screen/ScreenHelper.h"
#include "physics/Delegates.h"
#include "platform/audio/AudioManager.h"

#include <cmath>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr Size kComboDigit{39, 60};
constexpr Point kComboRise{0, 100};
constexpr float kComboSeconds = 1;

constexpr int kClicksToBreakIce = 3;

} // namespace

bool PoolSprite::init(Utils::IPoolDelegate* delegate, std::string_view path, _game_gender gender) {
    if (!delegate)
        return false;
    setFile(path);
    const bool men = gender == _game_gender::Man;
    // The size is known only once the picture is set. For a picture 300 by 200, a left edge at 0
    // and a screen centre at y 480, the men's pool gets x 150 and y (480 + 100) / 2 = 290.
    const Point half = contentSize().center();
    setPosition({std::trunc(men ? ScreenHelper::getLeftX() + half.x : ScreenHelper::getRightX() - half.x),
                 std::trunc((ScreenHelper::getCenterPoint().y + half.y) / 2)});

    const BodyParams params{.spriteType = _sprite_type::Pool,
                            .isStatic = true,
                            .shapeName = std::string(men ? kManShapeName : kWomanShapeName),
                            .position = position(),
                            .node = this};
    return delegate->createPoolLayerBody(params, gender) != nullptr;
}

ManPoolSprite* ManPoolSprite::create(Utils::IPoolDelegate* delegate, std::string_view path) {
    auto* sprite = make<ManPoolSprite>();
    return sprite->init(delegate, path, _game_gender::Man) ? sprite : nullptr;
}

WomanPoolSprite* WomanPoolSprite::create(Utils::IPoolDelegate* delegate, std::string_view path) {
    auto* sprite = make<WomanPoolSprite>();
    return sprite->init(delegate, path, _game_gender::Woman) ? sprite : nullptr;
}

bool ComboSprite::init() {
    setCharMap(kDigitsPicture, kComboDigit, U'0');
    setString("0");
    // Without this, the fade in doAction would leave the banner opaque.
    setCascadeOpacity(true);
    setAnchor({1, 0.5f});
    return true;
}

void ComboSprite::doAction(int combo) {
    setString(std::to_string(combo));
    // The stage's common resources hold the picture, so it is known to be there.
    Sprite* banner = Sprite::fromFile(kBannerPicture);
    banner->setAnchor({0, 0.5f});
    // The number has to be set first, because the banner starts where it ends: 12 takes two digits
    // of 39, so the banner begins at x 78.
    banner->setPosition({contentSize().width, contentSize().height / 2});
    addChild(banner);
    runAction(act::sequence(
        {act::spawn({act::moveBy(kComboSeconds, kComboRise), act::fadeOut(kComboSeconds)}), act::removeSelf()}));
}

IceboundSprite* IceboundSprite::create() {
    auto* block = engine::create<IceboundSprite>("frozen");
    if (block) {
        block->animation().setMovementCallback([block](auto&&...) { block->movementCallBack(); });
        block->setTouchPriority(kIceBlockPriority);
        block->setPassThrough(false);
        block->animation().playByIndex(0);
    }
    return block;
}

bool IceboundSprite::onClicked() {
    if (m_broken)
        return true;
    // Movement 0 is the freezing, so the first tap plays movement 1, if the armature has it. The
    // third tap starts its movement while m_broken is still false, so a callback raised within
    // playByIndex does not remove the block before it shatters.
    if (++m_clicks < animation().movementCount())
        animation().playByIndex(m_clicks);
    if (m_clicks == kClicksToBreakIce) {
        m_broken = true;
        setTouchable(false);
        brokenEvent.fire(false);
    }
    Utils::AudioManager::sharedAudioManager().playEffect(AUDIO_ID::KnockIceCube);
    return true;
}

void IceboundSprite::movementCallBack() {
    if (m_broken)
        removeFromParent();
}

void IceboundSprite::removeSelf() {
    if (!m_broken)
        removeFromParent();
}

} // namespace UI
