/*
 * Draws a food tile and reports taps on it. The look follows from three things: the food that was
 * set, whether the tile stands for asking friends, and the player's stock, which is read from
 * GlobalData each time and not kept here. setData and setIsOwnerPetFood both end in refreshUI,
 * which works out the background, price and count anew; after a change of stock it has to be
 * called again from outside.
 */
#include "screens/pets/feeding/PetFoodSprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "player/GlobalData.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;
constexpr const char* kPetFeedSheet = "img/PetFeed.plist";

} // namespace

PetFoodSprite::PetFoodSprite() : TouchSprite(kDefaultPriority, Swallow::No) {
    setHighlightScale(kPressedScale);
}

void PetFoodSprite::bind(LayoutBinder& layout) {
    layout.member("m_bgSprite", m_bgSprite);
    layout.member("m_costIconSprite", m_costIconSprite);
    layout.member("m_foodSprite", m_foodSprite);
    layout.member("m_maskSprite", m_maskSprite);
    layout.member("m_numberSprite", m_numberSprite);
    layout.member("m_costLabel", m_costLabel);
    layout.member("m_numberLabel", m_numberLabel);
}

void PetFoodSprite::onNodeLoaded(Node*) {
    // refreshUI dereferences these, so neither setData nor setIsOwnerPetFood may run before the
    // layout has loaded.
    m_pictures = {.askForFriend = &frameOf(kPetFeedSheet, "img/PetFeed/bg_food_ask_for_friend.png"),
                  .free = &frameOf(kPetFeedSheet, "img/PetFeed/bg_food_free.png"),
                  .priced = &frameOf(kPetFeedSheet, "img/PetFeed/bg_food.png"),
                  .coin = &frameOf(kCommonSheet, "img/Common/icon_coin.png"),
                  .diamond = &frameOf(kCommonSheet, "img/Common/icon_diamond.png")};
}

void PetFoodSprite::setData(const Client::PetFood& food) {
    m_food = food;
    const std::string frame = PetFoodResourceHelper::getFrameName(static_cast<_pet_food_id>(food.id));
    // The foods come from the configuration, which the server may bring up to date with one that has no picture here.
    m_foodSprite->setFrameIfPresent(SpriteFrameCache::shared().find(frame));
    refreshUI();
}

void PetFoodSprite::setIsOwnerPetFood(bool isOwnerPetFood) {
    m_isOwnerPetFood = isOwnerPetFood;
    m_foodSprite->setVisible(!isOwnerPetFood);
    refreshUI();
}

std::uint32_t PetFoodSprite::stock() const {
    return Data::GlobalData::sharedGlobalData().getPetFoodCount(static_cast<_pet_food_id>(m_food.id));
}

// Stock goes before price: a food for 20 coins counts as free while one is in stock. Without
// stock, it is free only if both its prices are 0.
bool PetFoodSprite::isFoodFree() const {
    return stock() != 0 || (m_food.coin == 0 && m_food.diamond == 0);
}

void PetFoodSprite::refreshUI() {
    const bool isFree = isFoodFree();
    // Asking friends overrides both other backgrounds, whatever the stock.
    m_bgSprite->setFrame(*(m_isOwnerPetFood ? m_pictures.askForFriend : isFree ? m_pictures.free : m_pictures.priced));

    // Diamonds win over coins: with prices of 50 coins and 3 diamonds, the tile shows the diamond
    // and a 3.
    const bool costsDiamonds = m_food.diamond != 0;
    m_costIconSprite->setFrame(*(costsDiamonds ? m_pictures.diamond : m_pictures.coin));
    m_costLabel->setString(std::to_string(costsDiamonds ? m_food.diamond : m_food.coin));
    m_costIconSprite->setVisible(!m_isOwnerPetFood && !isFree);
    m_costLabel->setVisible(!m_isOwnerPetFood && !isFree);

    m_numberLabel->setString(std::to_string(stock()));
    m_numberSprite->setVisible(!m_isOwnerPetFood && isFree);
}

// A tile does not scroll, so the finger may wander as long as it lifts inside.
void PetFoodSprite::onTouchEnded(Touch& touch) {
    TouchSprite::onTouchEnded(touch);
    if (containsPoint(touch))
        foodClickedEvent.fire(m_food);
}

} // namespace UI
