/*
 * Builds fonts in two ways, from a text description and from a grid of equal cells, and both end
 * in add(), which turns a part of the picture into texture coordinates and a y-up box. load()
 * keeps its fonts by path, while fromCharMap() makes a new font at each call. parse() takes the
 * file line by line through Record, needs the page line before the characters that it serves, and
 * reports a BadEntry as a message with its line, which load() throws as MissingAsset.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/CheckedValues.h"
#include "engine/core/FollowedFile.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/TextValues.h"
#include "engine/render/TextureCache.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

struct LoadedFonts {
    // The transparent comparison lets find() take a string_view without building a string for it.
    std::map<std::string, Ref<BitmapFont>, std::less<>> byPath;
};

// One line of a font file: a kind, then name=value pairs.
class Record {
public:
    // The cut at the carriage return makes lines that end in CR LF read like those that end in LF
    // alone. The words are views, so the text of the file must outlive the record.
    explicit Record(std::string_view line) : m_words(splitWords(line.substr(0, line.find('\r')))) {}

    std::string_view kind() const { return m_words.empty() ? std::string_view() : m_words.front(); }

    // The name must be followed directly by its equals sign, so "x" does not match xoffset=3. The
    // first match wins. A missing name and an empty value both give an empty view, which callers
    // use to test for presence.
    std::string_view text(std::string_view name) const {
        for (const std::string_view word : m_words) {
            if (word.starts_with(name) && word.substr(name.size()).starts_with('=')) {
                const auto unquoted = splitWords(word.substr(name.size() + 1), '"');
                return unquoted.empty() ? std::string_view() : unquoted.front();
            }
        }
        return {};
    }

    // Every value that is not within quotes is a whole number, or a list of them such as padding=0,0,0,0, whether the
    // font uses it or not: a word, a fraction or a number beyond an int is a fault.
    void checkNumbers() const {
        for (const std::string_view word : m_words) {
            const std::size_t equals = word.find('=');
            // Passes over the kind, which has no equals sign, and quoted values, which may hold
            // anything.
            if (equals == std::string_view::npos || equals == 0 || word.substr(equals + 1).starts_with('"'))
                continue;
            const std::string_view name = word.substr(0, equals);
            const std::string_view value = word.substr(equals + 1);
            // padding=1,2,3,4 is checked as four numbers under one name. A value without any
            // parts, as in "padding=", is refused rather than taken for 0.
            const auto parts = splitWords(value, ',');
            if (parts.empty())
                checked::refuseNotANumber(name, checked::quoted(value));
            for (const std::string_view part : parts)
                checked::wholeWithin(part, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), name);
        }
    }

    // In pixels, as the file gives them; 0 when it is not there. One that is malformed, or not within the range, is a
    // fault.
    int pixels(std::string_view name, int low, int high) const {
        // The 0 for a missing entry goes through the range check too, so a `low` of 1 makes an
        // entry compulsory: a common line without lineHeight is refused, while one without base
        // gets 0.
        const std::string_view written = text(name);
        return checked::wholeWithin(written.empty() ? "0" : written, low, high, name);
    }

    // The range is in pixels of the file; only the result is in points.
    float points(std::string_view name, int low, int high) const {
        return float(pixels(name, low, high)) / kAssetDensity;
    }

private:
    std::vector<std::string_view> m_words;
};

} // namespace

BitmapFont& BitmapFont::load(std::string_view path) {
    auto& loaded = singleton<LoadedFonts>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end())
        return *known->second;

    // Stays in scope until the function returns, so it covers the reading of the file and also the
    // page that parse() loads.
    const FollowedFile reading(path);
    const std::string text = files::readRequired(path);
    auto* font = make<BitmapFont>();
    // parse() fills the font as it goes, so a fault leaves it half built. Throwing before the font
    // is stored means that a later load() reads the file afresh.
    if (const std::string fault = font->parse(text, path); !fault.empty())
        throw MissingAsset(path, fault);
    loaded.emplace(path, font);
    return *font;
}

BitmapFont& BitmapFont::fromCharMap(std::string_view path, Size cell, char32_t first) {
    Texture& texture = TextureCache::shared().load(path);
    // Must come before the divisions by the cell's width and height below.
    if (Rect{{}, cell}.empty())
        throw MissingAsset(path, "its cells have no size");

    auto* font = make<BitmapFont>();
    font->m_texture = &texture;
    // With the ascent equal to the cell's height, the baseline is the lower edge of the cell.
    font->m_lineHeight = font->m_ascent = cell.height;
    // The cast drops a cell that is cut off by the picture's edge: a width of 100 with cells of 24
    // gives 4 columns. A picture smaller than one cell gives no cells, so the loop does not run
    // and never divides by zero columns.
    const int columns = static_cast<int>(texture.size().width / cell.width);
    const int rows = static_cast<int>(texture.size().height / cell.height);
    for (int index = 0; index < columns * rows; ++index) {
        // With 4 columns, index 5 is row 1, column 1.
        const int row = index / columns;
        const Point corner{cell.width * float(index % columns), cell.height * float(row)};
        font->add(first + index, {corner, cell}, {}, cell.width);
    }
    return *font;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

// A file that was cut short lacks its last line feed, or some of the characters that it declares.
std::string BitmapFont::parse(std::string_view text, std::string_view path) {
    // "fonts/a.fnt" gives "fonts/". Without a slash, rfind() returns npos, which wraps to 0 when 1
    // is added, and the folder is empty.
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    constexpr int kLargest = kMaxTextureSide;
    constexpr int kLastCharacter = 0x10FFFF;
    // Stays empty when the file gives no count, and the comparison at the end then passes.
    std::optional<unsigned> declared;
    std::optional<int> page; // The id of the one page that the font draws from.
    unsigned characters = 0;
    int lineNumber = 0;
    try {
        for (const std::string_view line : splitWords(text, '\n')) {
            ++lineNumber;
            const Record record(line);
            record.checkNumbers();
            if (record.kind() == "chars" && !record.text("count").empty()) {
                declared = static_cast<unsigned>(record.pixels("count", 0, kLastCharacter + 1));
            } else if (record.kind() == "common") {
                m_lineHeight = record.points("lineHeight", 1, kLargest);
                m_ascent = record.points("base", 0, kLargest);
                // The two scales are only checked; parts are measured against the picture itself.
                record.pixels("scaleW", 0, kLargest);
                record.pixels("scaleH", 0, kLargest);
                if (!record.text("pages").empty())
                    record.pixels("pages", 1, 1);
            } else if (record.kind() == "page") {
                if (page)
                    throw BadEntry("a second page, where the font draws from one");
                page = record.pixels("id", 0, kLargest);
                // The page is at fault, not the font that names it, unless it is a file that is still being read.
                const std::string picture = std::string(folder).append(record.text("file"));
                // Declared outside the try block so that it is in place while the texture loads.
                const FollowedFile followed(picture, path, fmt::format("line {}", lineNumber));
                try {
                    m_texture = &TextureCache::shared().load(picture);
                } catch (const MissingAsset& missing) {
                    throw missing.namedIn(fmt::format("{}, line {}", path, lineNumber));
                }
            } else if (record.kind() == "char") {
                // The limits of a character's part, and its texture coordinates in add(), come
                // from the texture, so the page has to be known by now. As the texture is set only
                // after `page`, `*page` below holds a value.
                if (!m_texture)
                    throw BadEntry("a character before its page");
                if (record.text("id").empty())
                    throw BadEntry("a character without its id");
                const PixelSize whole = m_texture->pixelSize();
                const auto character = static_cast<char32_t>(record.pixels("id", 0, kLastCharacter));
                if (!record.text("page").empty())
                    record.pixels("page", *page, *page);
                const int x = record.pixels("x", 0, int(whole.width));
                const int y = record.pixels("y", 0, int(whole.height));
                const Point corner = Point{float(x), float(y)} / kAssetDensity;
                // The part may reach only to the edge of the picture: with a width of 256 and x at
                // 200, at most 56 pixels are left.
                const Size size{record.points("width", 0, int(whole.width) - x),
                                record.points("height", 0, int(whole.height) - y)};
                // Counts lines, not glyphs: an id that appears twice counts twice here, though the
                // map keeps only the later glyph.
                ++characters;
                add(character, {corner, size},
                    {record.points("xoffset", -kLargest, kLargest), record.points("yoffset", -kLargest, kLargest)},
                    record.points("xadvance", -kLargest, kLargest));
            }
        }
    } catch (const BadEntry& fault) {
        return fmt::format("line {}: {}", lineNumber, fault.what());
    }
    // Reached with 0 when the file has no common line.
    if (m_lineHeight <= 0)
        return "no line height";
    if (m_glyphs.empty())
        return "no characters";
    if (!text.ends_with('\n') || characters != declared.value_or(characters))
        return fmt::format("cut short, after {} characters", characters);
    return {};
}

// `part` and `offset` count y downwards.
void BitmapFont::add(char32_t character, const Rect& part, Point offset, float advance) {
    // The division by the whole size maps the part to the range 0 to 1: x at 64 in a width of 256
    // becomes 0.25. The box is turned to y up, with its origin at the lower left: an offset of 2
    // down and a height of 10 give a y of -12, so the glyph spans -12 to -2 below the top of the
    // cell.
    const Size whole = m_texture->size();
    const Rect uv = Transform::scaling(1 / whole.width, 1 / whole.height).apply(part);
    m_glyphs[character] = {uv, {{offset.x, -offset.y - part.size.height}, part.size}, advance};
}

} // namespace engine
