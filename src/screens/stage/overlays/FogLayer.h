// The curtain between stages: foamy water that drains to open a stage and floods the screen to close one, with the
// stage's number on it. Nothing under it can be touched. An open curtain removes itself; a closed one stays.
#pragma once

#include "data/StageInfo.h"
#include "korvlib/events/Event.h"
#include "ui/touch/TouchBlocker.h"

namespace engine {
class Sprite;
}

namespace UI {

class FogLayer : public TouchBlocker {
public:
    static FogLayer* create(Data::StageInfo stage) { return engine::make<FogLayer>(stage); }

    explicit FogLayer(Data::StageInfo stage);

    void doOpenAnimation();
    void doCloseAnimationDelay(float seconds) { scheduleOnce(&FogLayer::doCloseAnimation, seconds); }
    void doCloseAnimation();

    Korvlib::Event<int> openDoneEvent;
    Korvlib::Event<int> closeDoneEvent;

private:
    void initWaves();
    void initLabels(Data::StageInfo stage);

    void startOpenUpdate();
    void openUpdate();
    void closeUpdate();
    void onOpenComplete();
    void onCloseComplete() { closeDoneEvent.fire(0); }

    void createBubble();
    static int getNumByCounter();
    static float getBubbleScale();
    engine::Point getBubblePoint() const;

    engine::Ref<engine::Sprite> m_waves;
    engine::Ref<engine::Node> m_bubbles;
    engine::Ref<engine::Node> m_stageLabel;
    engine::Ref<engine::Node> m_loadingLabel;
    int m_counter = 0; // The band of the screen, from the bottom, in which bubbles appear.
};

} // namespace UI
