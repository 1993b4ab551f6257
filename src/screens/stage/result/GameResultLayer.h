// The panel at the end of a stage, won or lost. It loads with its pieces out of sight, and doAnimation() brings them in
// one by one. The handlers of its buttons are the owner's. The factories give null when the layout is missing.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "platform/audio/AudioId.h"

#include <map>

namespace engine {
class BitmapLabel;
class Button;
class Sprite;
} // namespace engine

namespace UI {

class GameResultLayer : public engine::Layer, public engine::LayoutBindable, public engine::LayoutListener {
public:
    static GameResultLayer* createSuccessResultLayer(engine::Object* owner);
    static GameResultLayer* createFailedResultLayer(engine::Object* owner);

    void setSuccess(bool success) { m_sound = success ? AUDIO_ID::GameSuccess : AUDIO_ID::GameOver; }
    void setScore(int score) { m_finalScore = score; }
    void setNextButtonVisible(bool visible);

    void doAnimation();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

private:
    void displace(engine::Node& node, engine::Point position);
    engine::Action* moveToPlace(const engine::Node& node, float seconds) const;
    void showStars();

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_angel = nullptr;
    engine::Sprite* m_scoreBackground = nullptr;
    engine::Button* m_backButton = nullptr;
    engine::Button* m_restartButton = nullptr;
    engine::Button* m_nextButton = nullptr; // Only after a win.
    engine::BitmapLabel* m_score = nullptr;
    engine::Layer* m_starsLayer = nullptr;

    std::map<const engine::Node*, engine::Point> m_places; // Where the layout had them.
    int m_finalScore = 0;
    AUDIO_ID m_sound = AUDIO_ID::GameSuccess;
};

} // namespace UI
