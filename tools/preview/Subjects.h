// What brenova-preview can show. The assets must be baked and the engine's GL context current. What cannot be drawn
// throws.
#pragma once

#include "bake/art/Catalogue.h"
#include "preview/ContactSheet.h"

namespace preview {

struct Studio {
    std::vector<bake::ArtSource> catalogue;
    bake::Cache cache;
    ContactSheet sheet;
    // Pixels per point of what the engine draws.
    float zoom = 0;
    int framesPerStrip = 0;
};

// The pictures, fonts and armatures of the sources whose path holds `path`; with filters, those whose name holds one.
void showSources(Studio& studio, const std::string& path, const std::vector<std::string>& filters);

// A strip of frames for each of the movements, or for all when none is named.
void showMovements(Studio& studio, const std::string& armature, const std::vector<std::string>& movements);

// The layouts as the game would show them on the director's frame, but without its classes. One whose root is smaller
// than the window is cut to its contents.
void showLayouts(Studio& studio, const std::vector<std::string>& names);

} // namespace preview
