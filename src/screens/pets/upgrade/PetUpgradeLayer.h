// The view of the upgrade screen: the pet, what it gives now, and what its next level would bring and cost. It shows a
// record that its scene owns.
#pragma once

#include "data/PetRecords.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Layer.h"

namespace engine {
class BitmapLabel;
class Button;
class Sprite;
} // namespace engine

namespace UI {

class PetBodySprite;

class PetUpgradeLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Never null: throws MissingAsset without its files.
    static PetUpgradeLayer* createWithOwner(engine::Object* owner);

    void initPatInfo(const Data::PetGradeInfo& info);
    void updatePetPlate();
    void doUpAnimation();

    void bind(engine::LayoutBinder& layout) override;

private:
    void updatePetLevel();
    void updateTimePlus();
    void updateCurLevelPlus();
    void updateNextLevelPlus();
    void updateUpdateCost();

    engine::BitmapLabel* m_petName = nullptr;
    engine::BitmapLabel* m_petLevel = nullptr;
    PetBodySprite* m_petSprite = nullptr;
    engine::BitmapLabel* m_petDesc = nullptr;
    engine::Layer* m_timeLayer = nullptr;
    engine::Layer* m_progressLayer = nullptr;
    engine::BitmapLabel* m_scorePlus = nullptr;
    engine::BitmapLabel* m_coinPlus = nullptr;
    engine::Sprite* m_costIcon = nullptr;
    engine::BitmapLabel* m_cost = nullptr;
    engine::BitmapLabel* m_coinPlusNextLevel = nullptr;
    engine::BitmapLabel* m_scorePlusNextLevel = nullptr;
    engine::BitmapLabel* m_effectNextLevel = nullptr;
    engine::Button* m_btnUpgrader = nullptr;
    engine::Layer* m_maxLevelLayer = nullptr;
    engine::Layer* m_nextLevelLayer = nullptr;
    engine::BitmapLabel* m_maxLevelLabel = nullptr;

    // Found when it loads, for the price that each reply brings.
    engine::Ref<engine::SpriteFrame> m_coinIcon;
    engine::Ref<engine::SpriteFrame> m_diamondIcon;

    const Data::PetGradeInfo* m_info = nullptr;
};

} // namespace UI
