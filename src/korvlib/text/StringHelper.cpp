/*
 * Looks up the player's texts in a table read from a plist, and cuts UTF-8 texts by characters or
 * columns. getString() falls back to the key, and fill() builds on it, so a screen has something
 * to show even when a text is missing or does not suit its values. The cutting functions use
 * engine::utf8 to turn character counts into byte offsets.
 */
#include "korvlib/text/StringHelper.h"

#include "engine/core/Log.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/io/Plist.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view kTableFile = "strings_simplified_chinese.plist";

// A negative count is taken as 0; cast as it stands, it would become a huge unsigned number.
std::size_t bytesOfFirst(std::string_view text, int characters) {
    return engine::utf8::prefix(text, static_cast<std::size_t>(std::max(characters, 0))).size();
}

} // namespace

StringHelper& StringHelper::sharedStringHelper() {
    return engine::singleton<StringHelper>();
}

StringHelper::StringHelper() {
    // Read by every screen, even the tip that says a file is missing: without it each text shows its key, and the one
    // line that names the table has said why.
    engine::Plist table;
    try {
        table = engine::Plist::load(kTableFile);
    } catch (const engine::MissingAsset& missing) {
        if (engine::isFirstTelling(missing.file()))
            engine::log::error("{}", missing.what());
        m_isMissing = true;
    }
    for (const auto& [key, text] : table.members())
        m_table.emplace(key, text.asString());
}

std::string StringHelper::getString(std::string_view key) const {
    if (const std::string* text = findString(key))
        return *text;
    if (!m_isMissing)
        engine::log::error("the string table has no \"{}\"", key);
    return std::string(key);
}

const std::string* StringHelper::findString(std::string_view key) const {
    const auto found = m_table.find(key);
    return found == m_table.end() ? nullptr : &found->second;
}

std::string StringHelper::fill(std::string_view key, fmt::printf_args values) const {
    std::string pattern = getString(key);
    try {
        return fmt::vsprintf(pattern, values);
    } catch (const fmt::format_error& error) {
        engine::log::error("the text \"{}\" does not suit its values: {}", key, error.what());
        return pattern;
    }
}

std::vector<std::string> StringHelper::parseUTF8(std::string_view text) {
    std::vector<std::string> characters;
    // Each turn drops the bytes of the character just stored; the loop relies on that being at
    // least one byte.
    while (!text.empty())
        text.remove_prefix(characters.emplace_back(engine::utf8::prefix(text, 1)).size());
    return characters;
}

int StringHelper::columnsOf(std::string_view character) {
    constexpr unsigned char kLastAscii = 0x7F;
    // The cast matters where char is signed: the byte 0xE4 would be negative and pass for ASCII.
    return character.size() == 1 && static_cast<unsigned char>(character.front()) <= kLastAscii ? 1 : 2;
}

std::string StringHelper::subUTF8Byte(std::string_view text, int width) {
    std::string kept;
    for (const std::string& character : parseUTF8(text)) {
        // Tested before the character is added, so the last one may overshoot: a width of 3 keeps
        // two characters of two columns each.
        if (width <= 0)
            break;
        kept += character;
        width -= columnsOf(character);
    }
    return kept;
}

std::string StringHelper::subUTF8ByteAndEllipsis(std::string_view text, int width) {
    std::string kept = subUTF8Byte(text, width);
    // The dots come on top of the width.
    if (kept.size() < text.size())
        kept += "...";
    return kept;
}

std::string StringHelper::subUTF8Character(std::string_view text, int from, int to) {
    if (from > to)
        return {};
    if (std::cmp_less(engine::utf8::length(text), to))
        return std::string(text);
    // From 2 to 4 of "abcdef" gives "cd". As `from` is not above `to`, the second offset lies
    // within the first cut, and substr() does not throw.
    return std::string(text.substr(0, bytesOfFirst(text, to)).substr(bytesOfFirst(text, from)));
}

std::string StringHelper::lineFeeds(std::string_view text, int index) {
    if (index <= 0)
        return {};
    std::string lines(text);
    // An index of 1 breaks "abcd" after the "b"; an index at or past the length changes nothing.
    if (std::cmp_less(index, engine::utf8::length(text)))
        lines.insert(bytesOfFirst(text, index + 1), 1, '\n');
    return lines;
}

std::vector<std::string> StringHelper::split(std::string_view text, std::string_view delimiter, bool keepEmpty) {
    std::vector<std::string> pieces;
    split(pieces, text, delimiter, keepEmpty);
    return pieces;
}

std::vector<std::string>& StringHelper::split(std::vector<std::string>& pieces, std::string_view text,
                                              std::string_view delimiter, bool keepEmpty) {
    // An empty delimiter would be found at 0 every time, and the loop below would not end.
    if (delimiter.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    while (true) {
        const std::size_t end = text.find(delimiter);
        // After the last delimiter, `end` is npos and the piece is all that remains. "a,,b" split
        // at "," gives "a", "" and "b", or just "a" and "b" without keepEmpty.
        if (const std::string_view piece = text.substr(0, end); keepEmpty || !piece.empty())
            pieces.emplace_back(piece);
        if (end == std::string_view::npos)
            return pieces;
        text.remove_prefix(end + delimiter.size());
    }
}
