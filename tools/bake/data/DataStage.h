// The assets that need no drawing: files that are copied as written, the system's fonts, and the string table.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

void planCopies(Plan& plan);
void planSystemFonts(Plan& plan);

// Returns all the table's texts, run together, for the bitmap fonts that must hold their characters.
std::string planStrings(Plan& plan);

} // namespace bake
