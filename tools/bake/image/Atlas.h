// Drawings packed into one image, as small as will hold them. Equal drawings share their place.
#pragma once

#include "bake/image/Drawing.h"

namespace bake {

struct Atlas {
    Image image;
    // The place of each drawing's cutout.
    std::vector<PixelRect> places;
};

// Throws when they do not fit into the largest texture.
Atlas pack(const std::vector<SharedDrawing>& drawings, const Cache& cache);

} // namespace bake
