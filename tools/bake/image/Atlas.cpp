#include "bake/image/Atlas.h"

#include "bake/core/Parallel.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

namespace bake {
namespace {

constexpr int kPadding = 2;

// The widths tried for a sheet, from its widest cell's up, each this fraction wider than the last.
constexpr int kWidthStepDivisor = 64;

bool fit(std::vector<stbrp_rect>& cells, int width, int heuristic) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
    stbrp_setup_heuristic(&context, heuristic);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

std::int64_t boundsArea(const std::vector<stbrp_rect>& cells) {
    int width = 1, height = 1;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    return std::int64_t{width} * height;
}

// Of the widths from the widest cell's to a square's of the cells' area, and with either way of placing them, the
// arrangement of least area. Packed at the square's width alone, a sheet came out as much as half as large again as it
// need be, and was decoded and held so. Wider sheets would be smaller still, but a crowded stage drew a few per cent
// slower with them. Cells that fit no such width are packed at the least width, wider, that holds them.
void arrange(std::vector<stbrp_rect>& cells) {
    double area = 0;
    int widest = 1;
    for (const stbrp_rect& cell : cells) {
        area += double(cell.w) * cell.h;
        widest = std::max<int>(widest, cell.w);
    }
    const int square = std::min(std::max(widest, int(std::sqrt(area))), kLargestSide);
    std::optional<std::vector<stbrp_rect>> best;
    std::int64_t bestArea = 0;
    // The square's width is among those tried, so no sheet comes out larger than it did packed at that alone.
    for (int width = std::min(std::max(widest, int(area / kLargestSide)), square);;
         width = std::min(width + width / kWidthStepDivisor + 1, width < square ? square : kLargestSide)) {
        for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
            std::vector<stbrp_rect> tried = cells;
            if (fit(tried, width, heuristic) && (!best || boundsArea(tried) < bestArea)) {
                bestArea = boundsArea(tried);
                best = std::move(tried);
            }
        }
        if ((best && width >= square) || width == kLargestSide)
            break;
    }
    if (!best)
        throw std::runtime_error(fmt::format("the sheet does not fit into {0} by {0} pixels", kLargestSide));
    cells = *std::move(best);
}

} // namespace

Atlas pack(const std::vector<SharedDrawing>& drawings, const Cache& cache) {
    std::vector<const Drawing*> distinct;
    std::map<std::string, std::size_t> indexOfKey;
    for (const SharedDrawing& drawing : drawings)
        if (indexOfKey.emplace(drawing->key(), distinct.size()).second)
            distinct.push_back(drawing.get());

    std::vector<stbrp_rect> cells(distinct.size());
    parallelFor(distinct.size(), [&](std::size_t i) {
        const Image& image = distinct[i]->cutout(cache).image;
        cells[i].w = static_cast<stbrp_coord>(image.width() + 2 * kPadding);
        cells[i].h = static_cast<stbrp_coord>(image.height() + 2 * kPadding);
    });
    arrange(cells);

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
