/*
 * Turns a string into nodes in steps: the text is split into lines, each line is cut into plain
 * runs and emote codes, and each piece becomes a sprite or a text label. A line measures its
 * pieces while placing them, then shifts them so that its position is their middle. The multi-line
 * label keeps the total size of its lines, so a later change of box or alignment only moves them
 * and builds nothing anew.
 */
#include "ui/text/RichTextLabel.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "korvlib/text/StringHelper.h"
#include "ui/resources/SharedAssets.h"

#include <algorithm>
#include <array>

namespace UI {

using namespace engine;

namespace {

constexpr float kFontSize = 30;
constexpr float kPieceGap = 2;
constexpr float kLineGap = 5;

struct Emote {
    std::string_view code;
    const char* sheet;
    const char* frame;
};

// The size must match the number of entries: a spare one would have an empty code, which every
// text starts with, and resolveEmote would then stop advancing. The closing colons keep
// "::item_1::" from matching the start of "::item_10::", so the order of the entries does not
// matter.
constexpr std::array<Emote, 26> kEmotes{{
    {"::coin::", kCommonSheet, "img/Common/icon_coin.png"},
    {"::diamond::", kCommonSheet, "img/Common/icon_diamond.png"},
    {"::soap::", kCommonSheet, "img/Common/icon_soap.png"},
    {"::item_0::", kItemsSheet, "img/Items/icon_double_score.png"},
    {"::item_1::", kItemsSheet, "img/Items/icon_happy.png"},
    {"::item_2::", kItemsSheet, "img/Items/icon_maledoor.png"},
    {"::item_3::", kItemsSheet, "img/Items/icon_femaledoor.png"},
    {"::item_4::", kItemsSheet, "img/Items/icon_man_tablet.png"},
    {"::item_5::", kItemsSheet, "img/Items/icon_woman_tablet.png"},
    {"::item_6::", kItemsSheet, "img/Items/icon_lce.png"},
    {"::item_7::", kItemsSheet, "img/Items/icon_capsule.png"},
    {"::item_8::", kItemsSheet, "img/Items/icon_duck.png"},
    {"::item_9::", kItemsSheet, "img/Items/icon_hourglass.png"},
    {"::item_10::", kItemsSheet, "img/Items/icon_luckbag.png"},
    {"::food_30::", kPetFoodsSheet, "img/PetFoods/food_strawberry.png"},
    {"::food_31::", kPetFoodsSheet, "img/PetFoods/food_lollipops.png"},
    {"::food_32::", kPetFoodsSheet, "img/PetFoods/food_donuts.png"},
    {"::food_33::", kPetFoodsSheet, "img/PetFoods/food_chocolate.png"},
    {"::food_34::", kPetFoodsSheet, "img/PetFoods/food_pudding.png"},
    {"::food_35::", kPetFoodsSheet, "img/PetFoods/food_cake.png"},
    {"::food_36::", kPetFoodsSheet, "img/PetFoods/food_fruit.png"},
    {"::food_37::", kPetFoodsSheet, "img/PetFoods/food_hamburger.png"},
    {"::food_38::", kPetFoodsSheet, "img/PetFoods/food_noodles.png"},
    {"::food_39::", kPetFoodsSheet, "img/PetFoods/food_chicken.png"},
    {"::food_40::", kPetFoodsSheet, "img/PetFoods/food_steak.png"},
    {"::food_41::", kPetFoodsSheet, "img/PetFoods/food_crab.png"},
}};

const Emote* emoteAtStartOf(std::string_view text) {
    const auto found = std::ranges::find_if(kEmotes, [&](const Emote& emote) { return text.starts_with(emote.code); });
    return found == kEmotes.end() ? nullptr : &*found;
}

std::vector<std::string> resolveEmote(std::string_view text) {
    std::vector<std::string> pieces;
    bool inPlainText = false;
    // Moves on one byte at a time until a code begins. A plain byte joins the piece before it only
    // if that is plain too, while a code gets a piece of its own: "a::coin::5" becomes "a",
    // "::coin::" and "5". No byte is dropped, so joining the pieces gives the line back.
    while (!text.empty()) {
        const Emote* emote = emoteAtStartOf(text);
        const std::size_t length = emote ? emote->code.size() : 1;
        if (emote || !inPlainText)
            pieces.emplace_back();
        pieces.back() += text.substr(0, length);
        text.remove_prefix(length);
        inPlainText = !emote;
    }
    return pieces;
}

Node* makePiece(const std::string& piece, Color textColor) {
    // A text comes at any time, from the server too: an emote whose picture is missing is shown as its code.
    if (const Emote* emote = emoteAtStartOf(piece)) {
        SpriteFrameCache& frames = SpriteFrameCache::shared();
        const bool hasSheet = frames.addSheetIfPresent(emote->sheet); // A sheet that cannot be read names itself.
        // The frame is looked up even if its sheet could not be added; hasSheet only decides
        // whether a missing frame is logged here.
        if (SpriteFrame* frame = frames.find(emote->frame))
            return Sprite::fromFrame(*frame);
        if (hasSheet && isFirstTelling(emote->frame))
            log::error("{} is missing from {}: the emote is shown as text", emote->frame, emote->sheet);
    }
    return textLabel(piece, kFontSize, textColor);
}

} // namespace

LineTextLabel::LineTextLabel(std::string_view text, Color textColor) {
    std::string line(text);
    std::erase(line, '\r');
    // An empty line would have no pieces and so no height. The space gives it a text label, which
    // keeps the blank line open.
    m_pieces = resolveEmote(line.empty() ? " " : line);
    buildLabels(textColor);
}

std::string LineTextLabel::string() const {
    return fmt::format("{}", fmt::join(m_pieces, ""));
}

void LineTextLabel::buildLabels(Color textColor) {
    Size size;
    for (const std::string& piece : m_pieces) {
        Node* node = makePiece(piece, textColor);
        node->setAnchor({0, 0.5f});
        node->setPositionX(size.width);
        addChild(node);
        // The gap is added after the last piece too. Pieces 30 and 50 wide start at 0 and 32 and
        // make a width of 84; the loop below then moves them to -42 and -10.
        size = {size.width + node->contentSize().width + kPieceGap, std::max(size.height, node->contentSize().height)};
    }
    setContentSize(size);
    for (const auto& node : children())
        node->setPositionX(node->position().x - size.width / 2);
}

RichTextLabel* RichTextLabel::createWithString(std::string_view text) {
    auto* label = make<RichTextLabel>();
    label->setString(text);
    return label;
}

void RichTextLabel::setString(std::string_view text) {
    setIgnoreAnchor(true);
    removeAllChildren();
    // These are plain pointers to the children just removed, so they must go before resolveAlign
    // walks the list again.
    m_lines.clear();
    m_textSize = {};
    for (const std::string& lineText : StringHelper::split(text, "\n", true)) {
        auto* line = make<LineTextLabel>(lineText, color());
        m_lines.push_back(line);
        addChild(line);
        m_textSize.width = std::max(m_textSize.width, line->contentSize().width);
        m_textSize.height += line->contentSize().height + kLineGap;
    }
    resolveAlign();
}

std::string RichTextLabel::string() const {
    std::string text;
    for (const LineTextLabel* line : m_lines)
        text += line->string() + '\n';
    return text;
}

void RichTextLabel::setContentSize(Size size) {
    // The base class goes first, because resolveAlign reads the new size through contentSize().
    Layer::setContentSize(size);
    resolveAlign();
}

void RichTextLabel::setHorizontalAlignment(Horizontal alignment) {
    m_horizontalAlignment = alignment;
    resolveAlign();
}

void RichTextLabel::setVerticalTextAlignment(Vertical alignment) {
    m_verticalTextAlignment = alignment;
    resolveAlign();
}

Size RichTextLabel::getTextSize() const {
    return {std::max(contentSize().width, m_textSize.width), std::max(contentSize().height, m_textSize.height)};
}

void RichTextLabel::resolveAlign() {
    // -1 towards the left or the top, 1 towards the other side.
    const auto side = [](auto alignment) { return static_cast<float>(static_cast<int>(alignment) - 1); };

    // Negative when the text is taller than the box. Top alignment then still starts at the box's
    // upper edge, and the excess hangs out below.
    const float spareHeight = contentSize().height - m_textSize.height;
    // With an anchor y of 0.5, a box 100 high and a text of 70, the first line's upper edge is at
    // 50 for Top, 35 for Center and 20 for Bottom.
    float top = (1 - anchor().y) * m_textSize.height - side(m_verticalTextAlignment) * spareHeight / 2;
    for (LineTextLabel* line : m_lines) {
        const Size size = line->contentSize();
        line->setPosition(
            {side(m_horizontalAlignment) * (contentSize().width - size.width) / 2, top - size.height / 2});
        top -= size.height + kLineGap;
    }
}

} // namespace UI
