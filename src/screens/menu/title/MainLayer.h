// The title screen and its three buttons: settings, start and the world rank. The way to the rank leads through a login
// and the name dialog when the player lacks an id or a name; a request that fails on that way leaves the menu as it is.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace engine {
class Label;
}

namespace Data {
struct StructWorldRankResponse;
}

namespace UI {

class MainLayer : public engine::Layer,
                  public engine::LayoutBindable,
                  public engine::LayoutListener,
                  public Korvlib::EventTarget {
public:
    enum class ButtonTag { Settings = 1, Start = 2, WorldRank = 3 };

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    void onBackKey() override;

private:
    void setVersion();
    void buttonSelector(engine::Node* sender);

    void startGame();
    void playStory();
    void chooseStage();
    void chooseStageWithoutStory();

    void onRankClicked();
    void postLogin();
    void loginPackageOnDone() { checkName(); }
    void checkName();
    void nameLayerOnDone(bool ok);
    void postWorldRank();
    void worldRankPackageOnDone(const Data::StructWorldRankResponse& reply);

    engine::Label* m_labelVersion = nullptr;
    engine::Ref<engine::Node> m_exitDialog;
};

} // namespace UI
