/*
 * Puts up a text field for a name, checks the name locally and posts it to the server. Confirming
 * leads through checkName() to the request, and a name that fails leaves the layer open for
 * another try. The server's answer is passed on through doneEvent and closes the layer whether or
 * not the name was accepted.
 */
#include "screens/social/worldrank/NameLayer.h"

#include "engine/controls/Button.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/LoginClients.h"
#include "ui/resources/SharedAssets.h"
#include "ui/scenes/SceneManager.h"
#include "ui/touch/TouchPriority.h"
#include "ui/widgets/CustomEditBox.h"

namespace UI {

using namespace engine;
using Controller::SceneManager;

namespace {

constexpr std::size_t kMaxCharacters = 12;
// Counted in display columns, apart from the field's own limit on length. Twelve characters of two
// columns each come to 24 and are refused.
constexpr int kMaxWidth = 12;
constexpr float kFontSize = 25;
constexpr Tag kTextFieldTag = 1;

// Adds up columns by whole UTF-8 characters, since a count of bytes would overstate any name
// beyond ASCII.
int displayWidth(std::string_view name) {
    int width = 0;
    for (const std::string& character : StringHelper::parseUTF8(name))
        width += StringHelper::columnsOf(character);
    return width;
}

} // namespace

void NameLayer::bind(LayoutBinder& layout) {
    layout.member("m_textLayer", m_textLayer);
    layout.member("m_cancelButton", m_cancelButton);
    layout.member("m_confirmButton", m_confirmButton);
    layout.handler("onBtnConfirmUpInside", this, &NameLayer::onBtnConfirmUpInside);
    layout.handler("onBtnCancelUpInside", this, &NameLayer::onBtnCancelUpInside);
}

void NameLayer::onNodeLoaded(Node*) {
    // The field copies the size of m_textLayer, so it is built here, after bind() has named that
    // layer, and not in a constructor.
    const Size size = m_textLayer->contentSize();
    m_textField =
        make<Utils::CustomEditBox>(size, NineSlice::fromFrame(frameOf("img/Name.plist", "img/Name/bg_edit_input.png")));
    m_textField->setFontSize(kFontSize);
    m_textField->setFontColor(kBlack);
    m_textField->setMaxLength(kMaxCharacters);
    m_textField->setPosition(size.center());
    m_textLayer->addChild(m_textField, 0, kTextFieldTag);

    m_textField->setTouchPriority(kPopUpButtonPriority);
    m_confirmButton->setTouchPriority(kPopUpButtonPriority);
    m_cancelButton->setTouchPriority(kPopUpButtonPriority);
}

bool NameLayer::checkName(std::string_view name) {
    // A width of exactly 12 passes. An empty name has width 0 and would pass the width test, hence
    // the separate check, which also picks its own message.
    if (!name.empty() && displayWidth(name) <= kMaxWidth)
        return true;
    SceneManager::sharedSceneManager().showTips(localized(name.empty() ? "msg_name_1" : "msg_name_2"));
    return false;
}

void NameLayer::onBtnConfirmUpInside() {
    if (checkName(m_textField->text()))
        postChangeName(m_textField->text());
}

void NameLayer::onBtnCancelUpInside() {
    // No doneEvent goes out on this path, so the opener is not told and the mask has to be hidden
    // here.
    SceneManager::sharedSceneManager().currentScene()->hidePopUpMask();
    removeFromParent();
}

void NameLayer::postChangeName(std::string_view name) {
    auto* client = make<Model::UserStandAloneClient>();
    client->changeNameEvent.connect(this, &NameLayer::changeNamePackageOnDone);
    client->postChangeName(name);
}

void NameLayer::changeNamePackageOnDone(bool ok) {
    // Fired before the removal, which may release the layer and the event with it.
    doneEvent.fire(ok);
    removeFromParent();
}

} // namespace UI
