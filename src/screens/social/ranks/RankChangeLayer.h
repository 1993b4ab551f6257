// Celebrates the friends whom the player has just overtaken, from the last of the list to the first. Its host removes
// it when it is done.
#pragma once

#include "data/RankChange.h"
#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
} // namespace engine

namespace UI {

class PlayerAvatarSprite;

class RankChangeLayer : public engine::Layer, public engine::LayoutBindable {
public:
    // Null when nobody was overtaken, and, with the file named in the log, when one of its files is missing or damaged.
    static RankChangeLayer* createFromLayoutIfPresent(const Data::RankChangeData& data);

    void bind(engine::LayoutBinder& layout) override;

    Korvlib::Event<bool> doneEvent;
    Korvlib::Event<bool> shareEvent;

private:
    struct Card {
        void bind(engine::LayoutBinder& layout, const std::string& prefix);
        void show(const Data::RankChangeItemData& player) const;

        engine::Sprite* sprite = nullptr;
        engine::BitmapLabel* rank = nullptr;
        PlayerAvatarSprite* avatar = nullptr;
        engine::BitmapLabel* score = nullptr;
        engine::Label* name = nullptr;
    };

    void setData(const Data::RankChangeData& data);
    void nextAnimation();
    void prepare();
    void playAnimation();
    void showFlash();
    void onBtnYesUpInside();
    void onBtnShareUpInside() { shareEvent.fire(false); }

    Data::RankChangeData m_data;
    std::size_t m_index = 0;
    engine::Sprite* m_light = nullptr;
    engine::Sprite* m_upWords = nullptr;
    engine::Layer* m_flashLayer = nullptr;
    Card m_up;
    Card m_down;
};

} // namespace UI
