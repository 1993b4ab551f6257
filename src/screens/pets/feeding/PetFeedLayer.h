// The view of the feeding screen: the pet with its love meter, and two tabs of food. It shows a record that its scene
// owns, and counts the lock on normal food down by itself.
#pragma once

#include "data/PetRecords.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "online/config/ConfigClient.h"

#include <cstdint>

namespace engine {
class BitmapLabel;
class Button;
class ImageMenuItem;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class PetBodySprite;

class PetFeedLayer : public engine::Layer,
                     public engine::LayoutBindable,
                     public engine::LayoutListener,
                     public Korvlib::EventTarget {
public:
    // The tags of their menu items.
    enum class Tab { Normal = 1, Advanced = 2 };

    // Never null: throws MissingAsset without its files.
    static PetFeedLayer* createWithOwner(engine::Object* owner);

    void initPatInfo(bool isOwner, const Data::PetInfo& info);
    void updatePetPlate();
    void switchToTab(Tab tab);
    void doFeedAnimation();

    bool isNormalFoodLocked() const { return m_normalTabLock != 0; }
    void setNoramlTabLockTime(std::uint32_t seconds);
    void setAdvanceTabLockTime(std::uint32_t seconds);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<Client::PetFood> normalFoodClickedEvent;
    Korvlib::Event<Client::PetFood> advanceFoodClickedEvent;

private:
    void initPetPlat();
    void initFoodPlat();
    void setLoveProgress(int percent);
    void updateTab();
    void refreshNormalTabLayer();
    void createCountDownTimer();
    void downTime();

    engine::BitmapLabel* m_petName = nullptr;
    engine::BitmapLabel* m_level = nullptr;
    engine::Node* m_loveProgress = nullptr;
    engine::Label* m_progressLabel = nullptr;
    PetBodySprite* m_petSprite = nullptr;
    engine::Button* m_loteryBtn = nullptr; // Null for a visitor.
    engine::ImageMenuItem* m_normalTab = nullptr;
    engine::ImageMenuItem* m_advanceTab = nullptr;
    engine::Sprite* m_normalTabMask = nullptr;
    engine::Sprite* m_advanceTabMask = nullptr;
    engine::Layer* m_normalTabLayer = nullptr;
    engine::Layer* m_advanceTabLayer = nullptr;

    const Data::PetInfo* m_info = nullptr;
    bool m_isOwner = false;
    std::uint32_t m_normalTabLock = 0; // Seconds.
};

} // namespace UI
