/*
 * Fills dialogs from layouts and turns a tap on a button into an event. Loading a layout binds the
 * parts and then runs onNodeLoaded, which connects the buttons and centres the dialog; only after
 * that does a factory write the texts. A tap fires yesEvent or noEvent and then takes the dialog
 * off its parent.
 */
#include "ui/popups/PopUpLayers.h"

#include "korvlib/screen/ScreenHelper.h"
#include "platform/audio/AudioManager.h"
#include "ui/resources/LayoutFileHelper.h"

#include <fmt/format.h>

namespace UI {

using namespace engine;

namespace {

// Below the dialog's other children, so that the mask does not cover them.
constexpr int kMaskZOrder = -1;

// The layout lists these parts as optional, for the dialogs that lack some; those that use one need it.
template <class T>
T& part(T* node, std::string_view layout, std::string_view member) {
    // The name given for a missing title reads, for example, "PopUp/AlertUI.xml (its m_title)".
    return required(node, fmt::format("{}.xml (its {})", layout, member));
}

} // namespace

PopUpLayerBase::PopUpLayerBase() : m_popUpMask(make<PopUpMaskLayer>()) {
    addChild(m_popUpMask, kMaskZOrder);
}

// Dialogs derived from this one have only those of its parts that they need.
void PopUpLayerBase::bind(LayoutBinder& layout) {
    // A part that the layout lacks leaves its pointer null, so shared code has to test before
    // using one.
    layout.optionalMember("m_title", m_title);
    layout.optionalMember("m_content", m_content);
    layout.optionalMember("m_btnYes", m_btnYes);
    layout.optionalMember("m_btnNo", m_btnNo);
}

void PopUpLayerBase::onNodeLoaded(Node*) {
    for (PopUpButton* button : {m_btnYes, m_btnNo}) {
        if (button)
            button->clickedEvent.connect(this, &PopUpLayerBase::btnClickedSlot);
    }
    // Makes the position below refer to the anchor instead of the corner.
    setIgnoreAnchor(false);
    setPosition(Utils::ScreenHelper::getCenterPoint());
    // The mask is a child, so its position counts from the dialog's corner. For a centred dialog
    // of 400 by 300 on a screen of 960 by 640 this gives (-280, -170), which brings the mask back
    // to the screen's corner.
    m_popUpMask->setPosition(contentSize().center() - Utils::ScreenHelper::getSize().center());
    if (m_content)
        m_content->setIgnoreAnchor(true);
}

void PopUpLayerBase::btnClickedSlot(Node* button) {
    if (button != m_btnYes && button != m_btnNo)
        return;
    Utils::AudioManager::sharedAudioManager().playButtonClickedSfx();
    (button == m_btnYes ? yesEvent : noEvent).fire(false);
    // Comes last, because leaving the parent may release the dialog, and its events are members.
    removeFromParent();
}

AlertLayer* AlertLayer::createFromLayoutIfPresent(const std::string& title, const std::string& content,
                                                  const std::string& buttonText) {
    return createOrNull(kLayout, [&]() -> AlertLayer& {
        // The parts are bound by the time this returns, which initWithData relies on.
        auto& alert = LayoutFileHelper::create<AlertLayer>(kLayout);
        alert.initWithData(title, content, buttonText);
        return alert;
    });
}

void AlertLayer::initWithData(const std::string& title, const std::string& content, const std::string& buttonText) {
    part(m_title, kLayout, "m_title").setString(title);
    part(m_content, kLayout, "m_content").setString(content);
    // The single button is the yes button, so closing an alert with it fires yesEvent.
    part(m_btnYes, kLayout, "m_btnYes").setString(buttonText);
}

ConfirmLayer* ConfirmLayer::createFromLayoutIfPresent(const std::string& title, const std::string& content,
                                                      const std::string& yesText, const std::string& noText) {
    return createOrNull(kLayout, [&]() -> ConfirmLayer& {
        auto& confirm = LayoutFileHelper::create<ConfirmLayer>(kLayout);
        confirm.initWithData(title, content, yesText, noText);
        return confirm;
    });
}

void ConfirmLayer::initWithData(const std::string& title, const std::string& content, const std::string& yesText,
                                const std::string& noText) {
    part(m_title, kLayout, "m_title").setString(title);
    part(m_content, kLayout, "m_content").setString(content);
    part(m_btnYes, kLayout, "m_btnYes").setString(yesText);
    // Unlike an alert, this dialog cannot do without the no button: a layout lacking it yields
    // null from the factory.
    part(m_btnNo, kLayout, "m_btnNo").setString(noText);
}

} // namespace UI
