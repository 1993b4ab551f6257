// One pet of the pet list: for sale with its price, or owned with its level and the buttons to feed and upgrade it. It
// shows a record that the list owns.
#pragma once

#include "data/PetRecords.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "korvlib/events/Event.h"

namespace engine {
class BitmapLabel;
class Button;
class Sprite;
struct SpriteFrame;
} // namespace engine

namespace UI {

class PetBodySprite;
class TouchSprite;

inline constexpr const char* kPetShopSheet = "img/PetShop.plist";

// The player's discount is the tenths of a price that are left to pay; below this there is none.
inline constexpr int kDeepestPetDiscount = 5;
inline constexpr int kFullPetPrice = 10;

class PetShopCell : public engine::TableCell,
                    public engine::LayoutBindable,
                    public engine::LayoutListener,
                    public Korvlib::EventTarget {
public:
    // Without its files it throws MissingAsset, and the table leaves the cell out.
    static PetShopCell& createFromLayout(Data::PetItem& item);

    void reloadData(Data::PetItem& item);
    Data::PetItem* getData() const { return m_item; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<Data::PetItem*> upgradeEvent;
    Korvlib::Event<Data::PetItem*> buyEvent;
    Korvlib::Event<Data::PetItem*> feedEvent;
    Korvlib::Event<_pet_id> petClickedEvent;

private:
    void setLevel(bool owned, int level, int highestLevel);
    void setSelectedSprite(bool current);
    void setButton(bool owned);
    void setDiscount();
    void changeBtnBuyStatus(bool enabled);

    // Null when the player has no discount.
    static engine::SpriteFrame* getDiscountSprite(bool enabled);

    void onBtnUpgradeUpInside() { upgradeEvent.fire(m_item); }
    void onBtnFeedUpInside() { feedEvent.fire(m_item); }
    void onBtnBuyClicked();

    engine::Sprite* m_bgSprite = nullptr;
    engine::BitmapLabel* m_nameLabel = nullptr;
    engine::BitmapLabel* m_maxLevelLabel = nullptr;
    engine::Layer* m_progressLayer = nullptr;
    engine::Node* m_progressNode = nullptr;
    engine::BitmapLabel* m_levelLabel = nullptr;
    engine::BitmapLabel* m_petAbstractLaebl = nullptr;
    engine::Sprite* m_selectedSprite = nullptr;
    PetBodySprite* m_petSprite = nullptr;
    engine::Sprite* m_buyTypeSprite = nullptr;
    engine::BitmapLabel* m_costLabel = nullptr;
    TouchSprite* m_btnBuy = nullptr;
    engine::Button* m_btnUpgrade = nullptr;
    engine::Button* m_btnFeed = nullptr;
    engine::Sprite* m_discountSprite = nullptr;

    Data::PetItem* m_item = nullptr;
};

} // namespace UI
