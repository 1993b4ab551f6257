// Asks for the name under which the world rank lists the player, and sends it to the server. It is shown over the
// scene's pop-up mask, and stays until the server answers or the player cancels.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "korvlib/events/Event.h"

#include <string_view>

namespace engine {
class Button;
class EditBox;
} // namespace engine

namespace UI {

class NameLayer : public engine::Layer,
                  public engine::LayoutBindable,
                  public engine::LayoutListener,
                  public Korvlib::EventTarget {
public:
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    // With the server's verdict; the opener then hides the mask. Cancelling does not raise it.
    Korvlib::Event<bool> doneEvent;

private:
    // A tip says what is wrong with a name that fails.
    static bool checkName(std::string_view name);

    void onBtnConfirmUpInside();
    void onBtnCancelUpInside();
    void postChangeName(std::string_view name);
    void changeNamePackageOnDone(bool ok);

    engine::Layer* m_textLayer = nullptr;
    engine::Button* m_cancelButton = nullptr;
    engine::Button* m_confirmButton = nullptr;
    engine::EditBox* m_textField = nullptr;
};

} // namespace UI
