/*
 * Reads font declarations and makes jobs that bake a glyph for each character. The declared
 * drawing carries a mark, which the job replaces with each character in turn before it packs the
 * glyphs into one page. Advances are measured separately, and those measurements are cached.
 * Characters, glyphs, places and lines share one order, so an index stands for the same character
 * in all of them.
 */
#include "bake/art/Font.h"

#include "bake/core/Parallel.h"
#include "bake/core/Text.h"
#include "bake/image/Atlas.h"
#include "bake/source/Expander.h"

#include <glib.h>

#include <cmath>

namespace bake {
namespace {

// Used when no `line` is given: a font of 20 points gets lines of 25.
constexpr double kDefaultLineHeight = 1.25;

// How far the middle of digits and of Chinese characters lies above the baseline, as a part of the font's size.
constexpr double kMiddleAboveBaseline = 0.35;

// Sorted, and each once.
std::vector<std::string> charactersOf(const std::string& text) {
    // Stepping from character to character needs valid UTF-8. The check also refuses zero bytes,
    // so the loop below cannot stop early.
    if (!g_utf8_validate(text.data(), std::ssize(text), nullptr))
        throw std::runtime_error("the font's characters are not UTF-8");
    // The space is put in first, so the set is never empty.
    std::set<std::string> characters{" "};
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        if (!g_ascii_iscntrl(*at))
            characters.emplace(at, g_utf8_next_char(at) - at);
    return {characters.begin(), characters.end()};
}

// The renderer tells only where the ink is, so text is measured between two bars, and large, for precision.
double widthBetweenBars(const std::string& text, const Font& font, const Cache& cache) {
    constexpr double kSize = 500;
    const std::string content = fmt::format(R"(<text {} font-size="{}" xml:space="preserve">|{}|</text>)", font.face,
                                            kSize, escapedForXml(text));
    // The content names no size but the measuring one, so fonts that share a face also share their
    // measurements.
    const std::string key = digest({"width", content});
    auto width = cache.find(key);
    if (!width) {
        width = toText(measure(content).width);
        cache.store(key, *width);
    }
    // A width of 300 at size 500 becomes 12 for a font of 20 points. It still includes the bars,
    // which the caller subtracts.
    return toNumber(*width) * font.size / kSize;
}

long toPixels(double points) {
    return std::lround(points * kPixelsPerPoint);
}

std::vector<std::string> bakeFont(const Font& font, const std::vector<std::string>& characters, const fs::path& page,
                                  const Cache& cache) {
    std::vector<SharedDrawing> glyphs;
    glyphs.reserve(characters.size());
    for (const std::string& character : characters)
        glyphs.push_back(
            std::make_shared<Drawing>(font.origin, replaced(font.glyph, kGlyphMark, escapedForXml(character))));
    const Atlas atlas = pack(glyphs, cache);

    // Puts the middle of the digits halfway down the line. For a size of 20 and a line of 25, the
    // baseline lies 12.5 + 7 = 19.5 points below the top.
    const long base = toPixels(font.lineHeight / 2 + font.size * kMiddleAboveBaseline);
    const double bars = widthBetweenBars("", font, cache);
    std::vector<std::string> lines(characters.size());
    // Each call writes only its own line, so the order in which threads finish does not change the
    // file.
    parallelFor(characters.size(), [&](std::size_t i) {
        const Cutout& cutout = glyphs[i]->cutout(cache);
        const PixelRect& place = atlas.places[i];
        // If the bars alone take 10 points, the character between them 22 and the spacing is 1,
        // the advance is 13.
        const double advance = widthBetweenBars(characters[i], font, cache) - bars + font.spacing;
        lines[i] = fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                               g_utf8_get_char(characters[i].c_str()), place.x, place.y, place.width, place.height,
                               cutout.left, base + cutout.top, toPixels(advance));
    });
    return {fmt::format("info face=\"{}\" size={} unicode=1\n"
                        "common lineHeight={} base={} scaleW={} scaleH={} pages=1\n"
                        "page id=0 file=\"{}\"\n"
                        "chars count={}\n{}",
                        page.stem().string(), toPixels(font.size), toPixels(font.lineHeight), base, atlas.image.width(),
                        atlas.image.height(), page.filename().string(), lines.size(), fmt::join(lines, "")),
            atlas.image.toPng()};
}

} // namespace

Font readFont(pugi::xml_node node, const Module& module) {
    Font font;
    font.origin = originOf(node);
    font.name = inherited(node, "folder").value() + required(node, "name");
    font.face = fmt::format(R"(font-family="{}" font-weight="{}")", escapedForXml(required(node, "family")),
                            inherited(node, "weight").as_string("normal"));
    font.size = toNumber(required(node, "size"));
    font.lineHeight = inherited(node, "line") ? toNumber(required(node, "line")) : font.size * kDefaultLineHeight;
    font.spacing = toNumber(inherited(node, "spacing").as_string("0"));
    font.characters = inherited(node, "chars").value();
    // The loop leaves out the space, which every font gets anyway.
    if (toFlag(inherited(node, "ascii").as_string("false")))
        for (char character = '!'; character <= '~'; ++character)
            font.characters += character;
    font.holdsAllTexts = toFlag(inherited(node, "strings").as_string("false"));
    font.glyph = fmt::format(R"(<g {} font-size="{}">{}</g>)", font.face, font.size,
                             module.selfContained({node.begin(), node.end()}, inherited(node, "class").value()));
    return font;
}

Job fontJob(const Font& font, const std::string& texts, const Cache& cache) {
    // Only the set of characters enters the key, so a changed text bakes the font again when it
    // brings a new character or drops the last use of one.
    const auto characters = charactersOf(font.holdsAllTexts ? font.characters + texts : font.characters);
    const fs::path page = fs::path(font.name).replace_extension(".png");
    // The glyph already contains the face and the size, so only the settings outside it are added
    // to the key.
    const std::string settings = fmt::format("{} {} {}", font.lineHeight, font.spacing, fmt::join(characters, ""));
    return {font.origin, {font.name, page}, digest({font.glyph, settings}), [=, &cache] {
                return bakeFont(font, characters, page, cache);
            }};
}

} // namespace bake
