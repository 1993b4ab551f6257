// The diamond shop: a pop-up over the current scene, whose packs are paid through the phone bill. It logs in first,
// because an order needs the player's id; if that fails, a tip says so and the shop stays shut. There is at most one.
// The GlobalEventAdapter announces its opening and closing, and later brings the result of the payment.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

namespace engine {
class Button;
}

namespace Data {
class User;
}

namespace UI {

class DiamondLayer : public engine::Layer,
                     public engine::LayoutBindable,
                     public engine::LayoutListener,
                     public Korvlib::EventTarget {
public:
    static void show();
    static void hide();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;
    void onExit() override;

private:
    bool isCurrent() const;
    void onLogined(Data::User* user);
    void onLoginFailed();
    void onBtnClose() { hide(); }

    engine::Button* m_close = nullptr;
};

} // namespace UI
