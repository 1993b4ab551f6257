// The modal dialogs. Each darkens and blocks the screen behind it, announces which button was tapped, and then removes
// itself. The caller adds it to a scene; a factory gives null when its layout is missing.
#pragma once

#include "engine/layout/LayoutBinder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "ui/text/RichTextLabel.h"
#include "ui/touch/TouchBlocker.h"
#include "ui/touch/Touchable.h"

#include <string>

namespace UI {

class PopUpButton : public TouchableNode<engine::Sprite, Buttonable>, public engine::LayoutBindable {
public:
    void setString(const std::string& text) { m_text->setString(text); }

    void bind(engine::LayoutBinder& layout) override { layout.member("m_text", m_text); }

protected:
    void registTouchDelegate() override { registerAt(kPopUpButtonPriority, engine::Swallow::Yes); }

private:
    engine::BitmapLabel* m_text = nullptr;
};

class PopUpLabel : public RichTextLabel {};

class PopUpLayerBase : public engine::Layer,
                       public engine::LayoutBindable,
                       public engine::LayoutListener,
                       public Korvlib::EventTarget {
public:
    PopUpLayerBase();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded(engine::Node* node) override;

    Korvlib::Event<bool> yesEvent;
    Korvlib::Event<bool> noEvent;

protected:
    virtual void btnClickedSlot(engine::Node* button);

    PopUpMaskLayer* m_popUpMask;
    engine::BitmapLabel* m_title = nullptr;
    PopUpLabel* m_content = nullptr;
    PopUpButton* m_btnYes = nullptr;
    PopUpButton* m_btnNo = nullptr;
};

// Null, with the file named in the log, when the layout or one of the parts that it needs is missing.
class AlertLayer : public PopUpLayerBase {
public:
    static constexpr const char* kLayout = "PopUp/AlertUI";

    static AlertLayer* createFromLayoutIfPresent(const std::string& title, const std::string& content,
                                                 const std::string& buttonText = "确 定");

    void initWithData(const std::string& title, const std::string& content, const std::string& buttonText);
};

class ConfirmLayer : public PopUpLayerBase {
public:
    static constexpr const char* kLayout = "PopUp/ComfirmUI";

    static ConfirmLayer* createFromLayoutIfPresent(const std::string& title, const std::string& content,
                                                   const std::string& yesText = "确 定",
                                                   const std::string& noText = "取 消");

    void initWithData(const std::string& title, const std::string& content, const std::string& yesText,
                      const std::string& noText);
};

} // namespace UI
