// The fonts and sheets that many screens use.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/text/Typeface.h"

#include <string_view>

namespace engine {
class Label;
class NineSlice;
struct SpriteFrame;
} // namespace engine

namespace UI {

using engine::kTextFont;
inline constexpr const char* kTextFontFamily = "方正黑体简体";           // The same face, by name.
inline constexpr engine::Color kPaperInk = engine::Color::hex(0x5c3219); // For text on a panel.

inline constexpr const char* kCommonSheet = "img/Common.plist";
inline constexpr const char* kItemsSheet = "img/Items.plist";
inline constexpr const char* kPetsSheet = "img/Pets.plist";
inline constexpr const char* kPetFoodsSheet = "img/PetFoods.plist";

// A frame of a sheet that need not be loaded yet. Throws MissingAsset when either is missing.
engine::SpriteFrame& frameOf(std::string_view sheet, std::string_view name);

// Never null: throws MissingAsset when the common sheet lacks the frame.
engine::NineSlice* commonSlice(std::string_view frameName, const engine::Rect& stretchedPart);
// Never null: without its font, the label shows nothing.
engine::Label* textLabel(std::string_view text, float fontSize, engine::Color color = engine::kWhite);

} // namespace UI
