/*
 * Builds the pictures of three pet meters; in each, the stencil and the bar come from one frame,
 * so both have the same outline.
 */
#include "screens/pets/PetProgressBars.h"

#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

void PetLoveProgressBar::initSprites() {
    SpriteFrame* fill = &frameOf("img/PetFeed.plist", "img/PetFeed/bg_pet_feed_above.png");
    // An empty sprite takes the background's place, because the track of this meter is already
    // part of the layout.
    m_background = make<Sprite>();
    m_stencil = Sprite::fromFrame(*fill);
    m_bar = Sprite::fromFrame(*fill);
}

void PetUpgradeProgressBar::initSprites() {
    SpriteFrame* fill = &frameOf("img/PetUpgrade.plist", "img/PetUpgrade/bg_pet_upgrade_above.png");
    m_background = Sprite::fromFrame("img/PetUpgrade/bg_pet_upgrade_under.png");
    m_stencil = Sprite::fromFrame(*fill);
    m_bar = Sprite::fromFrame(*fill);
}

void PetLevelProgressBar::initSprites() {
    SpriteFrame* fill = &frameOf("img/PetShop.plist", "img/PetShop/bg_pet_rank_above.png");
    m_background = Sprite::fromFrame("img/PetShop/bg_pet_rank.png");
    m_stencil = Sprite::fromFrame(*fill);
    m_bar = Sprite::fromFrame(*fill);
}

} // namespace UI
