// What the feeding and the upgrade screen share: one pet, the top bar with its way back, and the check of a price.
#pragma once

#include "data/ItemTypes.h"
#include "engine/layout/LayoutBinder.h"
#include "ui/scenes/SceneBase.h"

namespace Controller {

class PetScene : public SceneBase, public engine::LayoutBindable {
public:
    void bind(engine::LayoutBinder& layout) override;

protected:
    void initLeftNodes(Nodes& nodes) override { nodes.push_back(m_mainLayer); }
    void initTopNodes(Nodes& nodes) override { nodes.push_back(m_topBarLayer); }

    // If not, the market of what is short is offered; coins are checked first.
    bool checkAffordable(int coins, int diamonds);

private:
    void onBackBtnUpInside();

    engine::Layer* m_topBarLayer = nullptr;
    engine::Layer* m_mainLayer = nullptr;
};

} // namespace Controller
