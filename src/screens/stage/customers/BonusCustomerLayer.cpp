/*
 * Puts the trouble-makers of a round at the corners of the screen and runs the bather who turns
 * shy at a tap. The inherited addCustomer calls both overrides, first for the sprite and then for
 * its place. The pool position has to be set before that, since a sprite is given it on creation.
 * The bather works apart from this: a click starts her shy movement, and the movement callback
 * ends it.
 */
#include "screens/stage/customers/BonusCustomerLayer.h"

#include "engine/core/Singleton.h"
#include "korvlib/errors/ErrorHook.h"
#include "korvlib/screen/ScreenHelper.h"
#include "rules/customers/TroubleCustomer.h"
#include "screens/stage/customers/TroubleCustomerSprite.h"

#include <array>

namespace UI {

using namespace engine;
using Utils::ScreenHelper;

namespace {

constexpr Point kDoorInset{20, 50};
constexpr std::string_view kShy = "shy";

// Every other long press, on whichever of them, counts as a click.
struct LongPresses {
    bool longPressSwallow = true;
};

std::string_view armatureOf(BonusPoolCustomer::Kind kind) {
    switch (kind) {
    case BonusPoolCustomer::Kind::Fox: return "beauty_fox";
    case BonusPoolCustomer::Kind::Rabbit: return "beauty_rabbit";
    default: return "beauty_angel";
    }
}

} // namespace

// With screen corners (0, 0) and (800, 600), low is (20, 50) and high is (780, 550), so door 0
// lies at (20, 550). An index past the four corners falls back to the base layer's doors.
Point BonusCustomerLayer::getDoorPosition(_customer_door door) const {
    const Point low = ScreenHelper::getLeftBottomPoint() + kDoorInset;
    const Point high = ScreenHelper::getRightTopPoint() - kDoorInset;
    const std::array doors{Point{low.x, high.y}, Point{high.x, low.y}, low, high};
    const auto index = static_cast<std::size_t>(door);
    return index < doors.size() ? doors[index] : CustomerLayer::getDoorPosition(door);
}

BaseCustomerSprite* BonusCustomerLayer::createCustomerSprite(Model::CustomerBase& customer) {
    auto* trouble = dynamic_cast<Model::BonusTroubleCustomer*>(&customer);
    kv::check(trouble != nullptr, "BonusCustomerLayer just support BonusCustomer");
    BonusTroubleCustomerSprite* sprite = BonusTroubleCustomerSprite::create(getDelegate());
    // bindTroubleEvent passes over a null sprite, so it may come before the test.
    bindTroubleEvent(sprite, *trouble);
    if (sprite)
        sprite->setBonusPoolPosition(m_poolPosition);
    return sprite;
}

BonusPoolCustomer* BonusPoolCustomer::create(Kind kind) {
    auto* beauty = engine::create<BonusPoolCustomer>(armatureOf(kind));
    if (beauty) {
        beauty->animation().playByIndex(0);
        beauty->animation().setMovementCallback(
            [beauty](Armature&, MovementEvent event, const std::string& name) { beauty->animationEvent(event, name); });
    }
    return beauty;
}

bool BonusPoolCustomer::onClicked() {
    // m_shy stays true until the movement is over, so further taps do not restart it.
    if (!std::exchange(m_shy, true))
        animation().play(kShy);
    return true;
}

bool BonusPoolCustomer::onLongPress() {
    bool& swallow = singleton<LongPresses>().longPressSwallow;
    return std::exchange(swallow, !swallow);
}

void BonusPoolCustomer::animationEvent(MovementEvent event, const std::string& movement) {
    // A Start event is passed over, or the shy movement would give way to "normal" as soon as it
    // began.
    if (movement != kShy || event == MovementEvent::Start)
        return;
    animation().play("normal");
    m_shy = false;
}

} // namespace UI
