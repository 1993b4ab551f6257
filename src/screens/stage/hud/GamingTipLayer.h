// A banner that crosses the screen to say what a pet does, and then removes itself.
#pragma once

#include "data/ItemTypes.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

namespace UI {

class PetAvatarCircleSprite;

class GamingTipLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    GamingTipLayer() { setTouchEnabled(true); }

    void setPetId(_pet_id pet);
    void doMove();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<bool> finishedEvent;

private:
    void onMoveEnd();

    engine::Sprite* m_bgSprite = nullptr;
    engine::Sprite* m_cicleSprite = nullptr;
    engine::BitmapLabel* m_tipMessageLabel = nullptr;
    PetAvatarCircleSprite* m_avatar = nullptr;
};

} // namespace UI
