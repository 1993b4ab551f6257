/*
 * Packs the cutouts of drawings into one sheet. pack reduces the drawings to those with distinct
 * keys, has their cutouts made in parallel to learn their sizes, lets arrange find a width at
 * which all cells fit, and pastes the images. It then gives a place to each drawing passed in, in
 * the same order, so equal drawings receive equal places.
 */
#include "bake/image/Atlas.h"

#include "bake/core/Parallel.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

// Kept free on all four sides of an image, so a 10 by 6 image takes a cell of 14 by 10.
constexpr int kPadding = 2;

// A sheet whose cells do not fit is tried again an eighth wider.
constexpr int kGrowthDivisor = 8;

bool fit(std::vector<stbrp_rect>& cells, int width, int height) {
    // With as many nodes as the width has pixels, the packer need not round widths up. The context
    // points into this vector, so both live for one attempt only.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

// Starts from a square of the cells' area, and widens it until they fit.
void arrange(std::vector<stbrp_rect>& cells) {
    double area = 0;
    // Starts at 1 so that an empty list still gives a valid width.
    int widest = 1;
    for (const stbrp_rect& cell : cells) {
        area += double(cell.w) * cell.h;
        widest = std::max<int>(widest, cell.w);
    }
    // Three cells of 30 by 40 have an area of 3600, so the first width is 60. The height may go up
    // to the limit from the start, so widening begins only when the cells would stack higher than
    // that.
    int width = std::min(std::max(widest, int(std::sqrt(area))), kLargestSide);
    while (!fit(cells, width, kLargestSide)) {
        if (width == kLargestSide)
            throw std::runtime_error(fmt::format("the sheet does not fit into {0} by {0} pixels", kLargestSide));
        // The extra 1 makes widths below 8 grow too, where the division gives 0; 60 becomes 68.
        width = std::min(width + width / kGrowthDivisor + 1, kLargestSide);
    }
}

} // namespace

Atlas pack(const std::vector<SharedDrawing>& drawings, const Cache& cache) {
    std::vector<const Drawing*> distinct;
    std::map<std::string, std::size_t> indexOfKey;
    for (const SharedDrawing& drawing : drawings)
        if (indexOfKey.emplace(drawing->key(), distinct.size()).second)
            distinct.push_back(drawing.get());

    std::vector<stbrp_rect> cells(distinct.size());
    // Each call writes only its own cell, so no lock is needed. The drawings keep their cutouts,
    // and the pasting below gets them without rendering again.
    parallelFor(distinct.size(), [&](std::size_t i) {
        const Image& image = distinct[i]->cutout(cache).image;
        cells[i].w = static_cast<stbrp_coord>(image.width() + 2 * kPadding);
        cells[i].h = static_cast<stbrp_coord>(image.height() + 2 * kPadding);
    });
    arrange(cells);

    // The sheet is cut to the space in use, and is 1 by 1 when there are no drawings.
    int width = 1, height = 1;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    Atlas atlas{Image(width, height)};
    for (std::size_t i = 0; i < cells.size(); ++i)
        atlas.image.paste(distinct[i]->cutout(cache).image, cells[i].x + kPadding, cells[i].y + kPadding, kPadding);
    for (const SharedDrawing& drawing : drawings) {
        const stbrp_rect& cell = cells[indexOfKey[drawing->key()]];
        atlas.places.push_back({cell.x + kPadding, cell.y + kPadding, cell.w - 2 * kPadding, cell.h - 2 * kPadding});
    }
    return atlas;
}

} // namespace bake
