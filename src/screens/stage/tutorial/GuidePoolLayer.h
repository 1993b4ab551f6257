// A tutorial's pool. It shows a bather or its ice only when the script says so, and makes them twinkle first.
#pragma once

#include "screens/stage/pools/RegularPoolLayer.h"

namespace UI {

class IceboundSprite;

class GuidePoolLayer : public RegularPoolLayer {
public:
    static GuidePoolLayer* create(_game_gender gender);

    using RegularPoolLayer::RegularPoolLayer;

    // Blinks a node twice and leaves it visible.
    static engine::Action* getTwinkleAnimation();

    // Only the first of the list, on the second seat.
    void addScenceCustomer(const std::vector<_rich_customer_type>& kinds) override;

    // The block takes no tap until the script enables it, and closes the pool to nobody.
    void showIceBound() override;
    IceboundSprite* getIceBlock() const;

    Korvlib::Event<bool> batherShownEvent;
    Korvlib::Event<bool> iceShownEvent;
};

} // namespace UI
