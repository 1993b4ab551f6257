#include "screens/pets/feeding/PetFoodSprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "player/GlobalData.h"
#include "ui/resources/PetResourceHelper.h"

namespace UI {

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;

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

void PetFoodSprite::setData(const Client::PetFood& food) {
    m_food = food;
    const std::string frame = PetFoodResourceHelper::getFrameName(static_cast<_pet_food_id>(food.id));
    m_foodSprite->setFrame(SpriteFrameCache::shared().find(frame));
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

bool PetFoodSprite::isFoodFree() const {
    return stock() != 0 || (m_food.coin == 0 && m_food.diamond == 0);
}

void PetFoodSprite::refreshUI() {
    const bool isFree = isFoodFree();
    if (m_isOwnerPetFood)
        m_bgSprite->setFrame("img/PetFeed/bg_food_ask_for_friend.png");
    else
        m_bgSprite->setFrame(isFree ? "img/PetFeed/bg_food_free.png" : "img/PetFeed/bg_food.png");

    const bool costsDiamonds = m_food.diamond != 0;
    m_costIconSprite->setFrame(costsDiamonds ? "img/Common/icon_diamond.png" : "img/Common/icon_coin.png");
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
