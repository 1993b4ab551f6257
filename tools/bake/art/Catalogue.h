// Everything that the art sources declare, read and checked but not yet rendered.
#pragma once

#include "bake/art/Font.h"
#include "bake/rig/Rig.h"

namespace bake {

class Plan;

struct Picture {
    std::string name;
    SharedDrawing drawing;
    std::vector<std::string> sheets;
    bool isLoose = false;
};

struct ArtSource {
    fs::path path;
    std::vector<Picture> pictures;
    std::vector<Rig> rigs;
    std::vector<Font> fonts;
};

// In the order of their paths. Faults are recorded in the plan, and what they spoil is left out.
std::vector<ArtSource> readCatalogue(Plan& plan);

} // namespace bake
