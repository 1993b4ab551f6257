// One tile of the feeding screen: a food with its price, or with the player's stock of it. The owner's first tile asks
// friends for food instead. It grows while pressed, and lets its touches pass on. The pictures that it changes between
// as the stock and the prices change are found when it loads, so that it does not load without them.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/render/SpriteFrame.h"
#include "online/config/ConfigClient.h"
#include "ui/touch/CellControls.h"

namespace engine {
class BitmapLabel;
class Label;
} // namespace engine

namespace UI {

class PetFoodSprite : public TouchSprite, public engine::LayoutBindable, public engine::LayoutListener {
public:
    PetFoodSprite();

    void setData(const Client::PetFood& food);
    void setIsOwnerPetFood(bool isOwnerPetFood);
    void refreshUI();

    // Covers the tile; touches go on.
    void disableFood(bool disabled) { m_maskSprite->setVisible(disabled); }

    bool isFoodFree() const;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node*) override;
    void onTouchEnded(engine::Touch& touch) override;

    Korvlib::Event<Client::PetFood> foodClickedEvent;

private:
    std::uint32_t stock() const;

    engine::Sprite* m_bgSprite = nullptr;
    engine::Sprite* m_costIconSprite = nullptr;
    engine::Sprite* m_foodSprite = nullptr;
    engine::Sprite* m_maskSprite = nullptr;
    engine::Sprite* m_numberSprite = nullptr;
    engine::BitmapLabel* m_costLabel = nullptr;
    engine::Label* m_numberLabel = nullptr;

    struct Pictures {
        engine::Ref<engine::SpriteFrame> askForFriend, free, priced, coin, diamond;
    } m_pictures;

    Client::PetFood m_food;
    bool m_isOwnerPetFood = false;
};

} // namespace UI
