// The ceremony for a player who has moved up or down a league: the new cup lands on the old one. Its buttons are the
// scene's. setData() throws MissingAsset when a picture of the ceremony is missing.
#pragma once

#include "data/League.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>

namespace engine {
class BitmapLabel;
}

namespace UI {

class LeagueLevelChangeLayer : public engine::Layer, public engine::LayoutBindable {
public:
    void setData(const Data::LeagueLevelChangeData& data);
    const Data::LeagueLevelChangeData& getData() const { return m_data; }
    void playAnimation();

    engine::Node* getUpNode() const { return m_mainLayer; }
    engine::Node* getDownNode() const { return m_host; }

    void bind(engine::LayoutBinder& layout) override;

private:
    void initLeagueValues();
    void onCupMoved();
    void celebrate();
    void commiserate();

    Data::LeagueLevelChangeData m_data;
    engine::Node* m_mainLayer = nullptr;
    engine::Sprite* m_bg = nullptr;
    engine::Sprite* m_cup = nullptr;
    engine::Sprite* m_nextCup = nullptr;
    engine::Sprite* m_host = nullptr;
    engine::Sprite* m_hostSweat = nullptr;
    engine::Sprite* m_levelDown = nullptr;
    engine::BitmapLabel* m_leagueName = nullptr;
    engine::BitmapLabel* m_addition = nullptr;
    engine::Node* m_levelUpLayer = nullptr;
    std::array<engine::Sprite*, 3> m_bannerCharacters{};
    engine::Node* m_particleSystem = nullptr;
    engine::Node* m_btnShare = nullptr;
    engine::Ref<engine::SpriteFrame> m_hostsMood; // Shown when the cup lands; loaded with the data.
};

} // namespace UI
