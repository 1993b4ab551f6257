// The heads-up display of a game: the score, the diamonds, two item slots and the pause button, with the arrows that
// point them out. The pause button's handler is the owner's.
#pragma once

#include "data/GameTypes.h"
#include "data/ItemTypes.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"
#include "ui/animation/BaseSceneAnimation.h"

#include <vector>

namespace engine {
class BitmapLabel;
class Button;
} // namespace engine

namespace UI {

class ArrowTipsSprite;
class ItemSlotSprite;

class GameUILayer : public engine::Layer,
                    public AnimationAddable,
                    public Korvlib::EventTarget,
                    public engine::LayoutBindable,
                    public engine::LayoutListener {
public:
    static constexpr const char* kLayout = "ccb/GameUiLayer";

    // Throws engine::MissingAsset when the layout is missing or damaged.
    static GameUILayer* createWithOwner(engine::Object* owner);

    void setScore(int score);
    void onScoreChangeDistance(Data::PairsIntValue& scores);

    // The happy candy's slot comes first, then the ducks'.
    void setItemSlotLimit(int slots);

    // In world space.
    engine::Point getBuffStartPosition() const;
    engine::Point getBtnPauseLocation() const;
    std::vector<engine::Point> getItemSlotPosition() const;

    // What customers must bounce off.
    std::vector<engine::Node*> getNeedBodyNodes() const;

    void showItemGuide(bool happy, bool show);
    void showDiamondGuide(bool show);
    void showNotEnoughDiamond();
    void onDiamondGuideStart();

    BaseSceneAnimation* addScenceAnimation(const Utils::AnimationAttr& attr) override;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<_item_id> itemEvent;

private:
    void showLatestScore();
    engine::Point getDimondArrowPosition() const;
    ArrowTipsSprite& addArrow(engine::Point position, engine::Tag tag);

    engine::BitmapLabel* m_score = nullptr;
    ItemSlotSprite* m_happyitem = nullptr;
    ItemSlotSprite* m_duckitem = nullptr;
    engine::Button* m_pause = nullptr;
    engine::Node* m_diamondLayer = nullptr;
    int m_latestScore = 0;
};

} // namespace UI
