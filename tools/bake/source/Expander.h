// Spells out a source's shorthand (parameters, conditions, loops, variants and templates), which leaves plain SVG
// inside <picture>, <armature> and <font> elements. A mistake throws a fault with the line that it stands on.
#pragma once

#include "bake/source/Module.h"

namespace bake {

inline constexpr const char* kOriginAttribute = "data-origin";

// What `{char}` stands for in an expanded font, until each glyph is drawn: a character of the private use area.
inline constexpr const char* kGlyphMark = "\uE000";

// Appends the expanded root of `file` to `into`, and adds the styles that stand outside pictures to `styles`.
void expand(const XmlFile& file, const Module& module, const Scope& scope, StyleSheet& styles, pugi::xml_node into);

// Without the conditions "if" and "unless".
Parameters attributesOf(pugi::xml_node node);

} // namespace bake
