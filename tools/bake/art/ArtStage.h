// Plans what the SVG sources make: loose pictures, sheets, armatures and bitmap fonts.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

// `texts` are those of the string table, for the fonts that hold all of its characters.
void planArt(Plan& plan, const std::string& texts);

} // namespace bake
