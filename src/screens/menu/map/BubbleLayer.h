// Soap bubbles that rise for as long as the layer runs, and burst when they are tapped. It needs only to be added.
#pragma once

#include "engine/scene/Layer.h"
#include "screens/menu/map/FlotageFactory.h"
#include "ui/resources/ResourceManager.h"
#include "ui/touch/Clickables.h"

namespace UI {

class Bubble : public ClickedArmature {
public:
    // Null unless its armature is loaded.
    static Bubble* create();

    void explode();
    void shake();

private:
    bool onClicked() override;
};

class BubbleLayer : public engine::Layer, public Korvlib::EventTarget {
public:
    BubbleLayer();

    void onEnter() override;
    void onExit() override;

private:
    void addBubble(int count);
    void addBubbleSelector();
    void onMoveAnimationEnd(engine::Node* node);

    Utils::LoadedArmature m_armature{"armature/MainScene/main_scence_bubble"};
    FlotageFactory m_factory;
};

} // namespace UI
