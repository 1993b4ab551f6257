#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/TextValues.h"
#include "engine/render/TextureCache.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

namespace {

struct LoadedFonts {
    std::map<std::string, Ref<BitmapFont>, std::less<>> byPath;
};

// One line of a font file: a kind, then name=value pairs.
class Record {
public:
    explicit Record(std::string_view line) : m_words(splitWords(line.substr(0, line.find('\r')))) {}

    std::string_view kind() const { return m_words.empty() ? std::string_view() : m_words.front(); }

    std::string_view text(std::string_view name) const {
        for (const std::string_view word : m_words) {
            if (word.starts_with(name) && word.substr(name.size()).starts_with('=')) {
                const auto unquoted = splitWords(word.substr(name.size() + 1), '"');
                return unquoted.empty() ? std::string_view() : unquoted.front();
            }
        }
        return {};
    }

    float points(std::string_view name) const {
        return numberFromString<float>(text(name)).value_or(0) / kAssetDensity;
    }

private:
    std::vector<std::string_view> m_words;
};

} // namespace

BitmapFont* BitmapFont::load(std::string_view path) {
    auto& loaded = singleton<LoadedFonts>().byPath;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;

    const auto text = files::read(path);
    if (!text) {
        log::error("{}: cannot be read", path);
        return nullptr;
    }
    auto* font = make<BitmapFont>();
    if (!font->parse(*text, path.substr(0, path.rfind('/') + 1))) {
        log::error("{}: not a readable bitmap font", path);
        return nullptr;
    }
    loaded.emplace(path, font);
    return font;
}

BitmapFont* BitmapFont::fromCharMap(std::string_view path, Size cell, char32_t first) {
    Texture* texture = TextureCache::shared().loadIfPresent(path);
    if (!texture || Rect{{}, cell}.empty())
        return nullptr;

    auto* font = make<BitmapFont>();
    font->m_texture = texture;
    font->m_lineHeight = font->m_ascent = cell.height;
    const int columns = static_cast<int>(texture->size().width / cell.width);
    const int rows = static_cast<int>(texture->size().height / cell.height);
    for (int index = 0; index < columns * rows; ++index) {
        const int row = index / columns;
        const Point corner{cell.width * float(index % columns), cell.height * float(row)};
        font->add(first + index, {corner, cell}, {}, cell.width);
    }
    return font;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

// A file that was cut short lacks its last line feed, or some of the characters that it declares.
bool BitmapFont::parse(std::string_view text, std::string_view folder) {
    std::optional<unsigned> declared;
    unsigned characters = 0;
    for (const std::string_view line : splitWords(text, '\n')) {
        const Record record(line);
        if (record.kind() == "chars") {
            declared = numberFromString<unsigned>(record.text("count"));
        } else if (record.kind() == "common") {
            m_lineHeight = record.points("lineHeight");
            m_ascent = record.points("base");
        } else if (record.kind() == "page") {
            m_texture = TextureCache::shared().loadIfPresent(std::string(folder).append(record.text("file")));
        } else if (record.kind() == "char") {
            const auto character = numberFromString<unsigned>(record.text("id"));
            if (!character || !m_texture)
                return false;
            ++characters;
            add(*character,
                {{record.points("x"), record.points("y")}, {record.points("width"), record.points("height")}},
                {record.points("xoffset"), record.points("yoffset")}, record.points("xadvance"));
        }
    }
    return m_lineHeight > 0 && !m_glyphs.empty() && text.ends_with('\n') && characters == declared.value_or(characters);
}

// `part` and `offset` count y downwards.
void BitmapFont::add(char32_t character, const Rect& part, Point offset, float advance) {
    const Size whole = m_texture->size();
    const Rect uv = Transform::scaling(1 / whole.width, 1 / whole.height).apply(part);
    m_glyphs[character] = {uv, {{offset.x, -offset.y - part.size.height}, part.size}, advance};
}

} // namespace engine
