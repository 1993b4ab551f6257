/*
 * Builds an edit box that fills its host and hands it back, so that the caller can read what was
 * typed.
 */
#include "screens/social/shared/CodeBox.h"

#include "ui/resources/SharedAssets.h"
#include "ui/widgets/CustomEditBox.h"

namespace UI {

using namespace engine;

namespace {

constexpr float kFontSize = 25;
constexpr Color kFontColor = Color::hex(0xff0000);
constexpr std::size_t kMaxCharacters = 10;
constexpr Tag kBoxTag = 1;

} // namespace

// The host's size is read once, here, so it must be final before the call.
EditBox* addCodeBox(Node& host, std::string_view sheet, std::string_view backgroundFrame) {
    auto* box = make<Utils::CustomEditBox>(host.contentSize(), NineSlice::fromFrame(frameOf(sheet, backgroundFrame)));
    box->setFontSize(kFontSize);
    box->setFontColor(kFontColor);
    box->setMaxLength(kMaxCharacters);
    box->setPosition(host.contentSize().center());
    host.addChild(box, 0, kBoxTag);
    return box;
}

} // namespace UI
