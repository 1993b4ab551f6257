/*
 * Finds frames in sheets that are added on demand, and makes nine-slices and labels in the look
 * that screens share.
 */
#include "ui/resources/SharedAssets.h"

#include "engine/controls/NineSlice.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"

namespace UI {

using namespace engine;

SpriteFrame& frameOf(std::string_view sheet, std::string_view name) {
    SpriteFrameCache::shared().addSheet(sheet);
    return SpriteFrameCache::shared().frame(name);
}

NineSlice* commonSlice(std::string_view frameName, const Rect& stretchedPart) {
    // fromFrame() is given a frame's name but no sheet, so the common sheet has to be added before
    // it.
    SpriteFrameCache::shared().addSheet(kCommonSheet);
    return NineSlice::fromFrame(frameName, stretchedPart);
}

Label* textLabel(std::string_view text, float fontSize, Color color) {
    auto* label = make<Label>();
    label->setFontIfPresent(kTextFont);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setString(text);
    return label;
}

} // namespace UI
