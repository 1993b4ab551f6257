/*
 * Puts a single bather or ice block into a tutorial pool and tells the script when the new node
 * has finished blinking. Both ways end in twinkleAndRaise(), which fires batherShownEvent or
 * iceShownEvent. If the node cannot be made, the method returns early and its event does not fire.
 */
#include "screens/stage/tutorial/GuidePoolLayer.h"

#include "engine/actions/Actions.h"
#include "screens/stage/pools/BathingCustomer.h"
#include "screens/stage/pools/PoolSprites.h"

namespace UI {

using namespace engine;

namespace {

constexpr Tag kIceBlockTag = 4625;
constexpr std::size_t kBatherSeat = 1;
constexpr Point kBatherAnchor{0.5f, 0};
constexpr float kTwinkleSeconds = 0.2f;

// The event is held by reference and fires only after four holds of 0.2 s, about 0.8 s later, so
// it must outlive the action.
void twinkleAndRaise(Node& node, Korvlib::Event<bool>& event) {
    node.runAction(act::sequence({GuidePoolLayer::getTwinkleAnimation(), act::call([&event] { event.fire(false); })}));
}

} // namespace

GuidePoolLayer* GuidePoolLayer::create(_game_gender gender) {
    return make<GuidePoolLayer>(gender);
}

Action* GuidePoolLayer::getTwinkleAnimation() {
    const auto hold = [] { return act::wait(kTwinkleSeconds); };
    return act::sequence(
        {act::show(), hold(), act::hide(), hold(), act::show(), hold(), act::hide(), hold(), act::show()});
}

void GuidePoolLayer::addScenceCustomer(const std::vector<_rich_customer_type>& kinds) {
    // Seat index 1 needs at least two locations: with one, 1 <= 1 returns before the list is read
    // past its end.
    if (kinds.empty() || getPoolCustomerLocation().size() <= kBatherSeat)
        return;
    BathingCustomer* bather = BathingCustomer::create(kinds.front());
    if (!bather)
        return;
    bather->setAnchor(kBatherAnchor);
    // The position comes before the adding, which derives the z order from it.
    bather->setPosition(getPoolCustomerLocation()[kBatherSeat]);
    addChildAndSetZorderByPosition(bather);
    twinkleAndRaise(*bather, batherShownEvent);
}

void GuidePoolLayer::showIceBound() {
    IceboundSprite* block = addIceBlock(kIceBlockTag);
    if (!block)
        return;
    block->setEnable(false);
    twinkleAndRaise(*block, iceShownEvent);
}

IceboundSprite* GuidePoolLayer::getIceBlock() const {
    return childByTag<IceboundSprite>(kIceBlockTag);
}

} // namespace UI
