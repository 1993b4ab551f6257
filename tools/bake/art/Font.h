// Bitmap fonts: one SVG drawing, repeated for every character, baked into a BMFont text file and its page.
#pragma once

#include "bake/core/Plan.h"

#include <pugixml.hpp>

namespace bake {

class Module;

// Lengths are points.
struct Font {
    Location origin;
    std::string name;
    // The SVG attributes of its family and weight.
    std::string face;
    double size = 0;
    double lineHeight = 0;
    double spacing = 0;
    std::string characters;
    bool holdsAllTexts = false;
    // SVG content with the glyph mark in place of the character.
    std::string glyph;
};

Font readFont(pugi::xml_node node, const Module& module);

// `texts` are those of the string table. The cache must outlive the job.
Job fontJob(const Font& font, const std::string& texts, const Cache& cache);

} // namespace bake
