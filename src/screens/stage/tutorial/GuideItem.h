// Explains an item slot of the HUD in two pages, each ended by a tap anywhere: the item, then the diamonds that it
// costs. It removes itself after the second.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/touch/Touchable.h"

namespace UI {

class GuideItem : public TouchableNode<engine::Layer> {
public:
    // For the happy candy, or else for the duck. Both pages are loaded here, and either throws MissingAsset.
    static GuideItem* create(bool happy);
    bool init(bool happy);

    bool touchContains(const engine::Touch& /*touch*/) override { return true; }

    Korvlib::Event<bool> diamondGuideEvent;
    Korvlib::Event<bool> finishedEvent; // Whether it was about the happy candy.

protected:
    bool onClicked() override;

private:
    bool m_firstClick = true;
    bool m_happy = true;
    engine::Ref<engine::Node> m_diamondPage;
};

} // namespace UI
