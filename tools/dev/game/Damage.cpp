#include "dev/game/Damage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace dev {

namespace {

constexpr std::array<std::string_view, 22> kNames{
    "missing", "cut", "class",  "neg",  "max",   "zero",  "minus",  "int",  "huge", "fraction", "string",
    "ref",     "tag", "header", "flip", "twice", "empty", "number", "kind", "loop", "other",    "swap"};

bool isWordCharacter(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z') || character == '_';
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// The length of the well-formed UTF-8 sequence that starts there, or 0.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if ((static_cast<unsigned char>(text[next]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// The attributes of a layout whose values are texts to show, keys of texts, or names (of members, handlers, styles,
// classes, movements, parameters), never numbers nor files: text="0" is a label's text that the game replaces, and
// 1e30 or "many" there is a text that it rightly shows. So are the parameters that an include hands on to those: a
// price that becomes a label's text, and the numbers that become part of a picture's name ("star{n}.png").
constexpr std::array<std::string_view, 17> kTextAttributes{"text",       "key",   "name",  "member", "on-up", "on-down",
                                                           "on-down-up", "class", "style", "styles", "play",  "if",
                                                           "unless",     "price", "n",     "level",  "face"};

// Where the value of such an attribute ends, if its name starts there: ` text="..."`.
std::size_t textAttributeEnd(std::string_view text, std::size_t at) {
    if (at == 0 || (text[at - 1] != ' ' && text[at - 1] != '\t' && text[at - 1] != '\n' && text[at - 1] != '\r'))
        return at;
    for (const std::string_view name : kTextAttributes) {
        if (text.substr(at, name.size()) != name || text.substr(at + name.size(), 2) != "=\"")
            continue;
        const std::size_t end = text.find('"', at + name.size() + 2);
        return end == std::string_view::npos ? text.size() : end + 1;
    }
    return at;
}

// Where a part of the text that no reader takes a number from ends, if one starts there: an XML declaration, comment,
// document type, a plist's root (its version), a plist's key (a name, such as a sheet's frame "1-2.png"), a plist's
// string of words, or a layout's attribute that holds a text or a name. Numbers there are left alone, so that the
// damaged file is still well formed and names what it did.
std::size_t skippedUntil(std::string_view text, std::size_t at) {
    if (const std::size_t end = textAttributeEnd(text, at); end != at)
        return end;
    constexpr std::string_view kKey = "<key>";
    if (text.substr(at, kKey.size()) == kKey)
        return text.find("</key>", at) == std::string_view::npos ? text.size() : text.find("</key>", at);
    if (text.substr(at, 2) == "<?")
        return text.find("?>", at) == std::string_view::npos ? text.size() : text.find("?>", at) + 2;
    if (text.substr(at, 4) == "<!--")
        return text.find("-->", at) == std::string_view::npos ? text.size() : text.find("-->", at) + 3;
    if (text.substr(at, 2) == "<!" || text.substr(at, 7) == "<plist ")
        return text.find('>', at) == std::string_view::npos ? text.size() : text.find('>', at) + 1;
    // A plist's string is a number only when it holds nothing else, as a sheet's "{{2,2},{64,64}}" does; the numbers
    // in a message ("3 stars") are words to the reader.
    constexpr std::string_view kString = "<string>";
    if (text.substr(at, kString.size()) == kString) {
        const std::size_t from = at + kString.size();
        const std::size_t end = std::min(text.find("</string>", from), text.size());
        const std::string_view value = text.substr(from, end - from);
        if (value.find_first_not_of("0123456789-.,{} ") != std::string_view::npos)
            return end;
    }
    return at;
}

// A number of the text, from `at` to `end`; `quoted` when it stands in a json string, as the 12 of "12 stars" does.
struct Span {
    std::size_t at = 0;
    std::size_t end = 0;
    bool quoted = false;
};

// A json file begins with its object or array; a layout, a plist, a font or a rig does not.
bool isJson(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

// Every number that a reader takes as a value, in every format alike (layouts, plists, fonts, rigs, json and conf
// files). A number stands alone: "12", "-3", "0.5", the 2 in "{{2,2}}" or "x=2". Digits that are part of a name
// ("star0", "frame_2", "1.png", "#00ff00") are left, since a name changed would make the file name a missing file
// instead of holding a bad value. A minus that follows a word is an operator ("center-112"), and only the digits after
// it count.
std::vector<Span> numbersOf(std::string_view text) {
    std::vector<Span> numbers;
    const bool json = isJson(text);
    bool quoted = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t end = skippedUntil(text, at); end != at) {
            at = end;
            continue;
        }
        const char before = at == 0 ? ' ' : text[at - 1];
        const bool signedNumber = text[at] == '-' && at + 1 < text.size() && isDigit(text[at + 1]) &&
                                  !isWordCharacter(before) && before != '.';
        if (!signedNumber && !isDigit(text[at])) {
            if (json && text[at] == '"' && before != '\\') {
                // A json string is a number only when it holds nothing else, as "300", "1-9" or "{196,82}" do; the
                // numbers in a text to show ("10000 points") are words to the reader.
                if (!quoted) {
                    std::size_t close = at + 1;
                    while (close < text.size() && (text[close] != '"' || text[close - 1] == '\\'))
                        ++close;
                    if (text.substr(at + 1, close - at - 1).find_first_not_of("0123456789-.,{} ") !=
                        std::string_view::npos) {
                        at = close + 1;
                        continue;
                    }
                }
                quoted = !quoted;
            }
            ++at;
            continue;
        }
        std::size_t end = at + (signedNumber ? 1 : 0);
        while (end < text.size() && isDigit(text[end]))
            ++end;
        if (end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
            ++end;
            while (end < text.size() && isDigit(text[end]))
                ++end;
        }
        const char after = end < text.size() ? text[end] : ' ';
        if (!isWordCharacter(before) && before != '.' && before != '#' && !isWordCharacter(after) && after != '.')
            numbers.push_back({at, end, quoted});
        at = end;
    }
    return numbers;
}

// The spans replaced, each by what `replacement` gives for it; nothing when that changes none of them.
template <class Replacement>
std::optional<std::string> replaced(std::string_view text, std::span<const Span> spans, Replacement replacement) {
    std::string result;
    result.reserve(text.size());
    bool changed = false;
    std::size_t at = 0;
    for (const Span& span : spans) {
        const std::string value = replacement(span);
        changed = changed || text.substr(span.at, span.end - span.at) != value;
        result.append(text.substr(at, span.at - at)).append(value);
        at = span.end;
    }
    result.append(text.substr(at));
    return changed ? std::optional(std::move(result)) : std::nullopt;
}

// Every number in the text at once. One run then reaches every field that the reader takes a number from, instead of
// one run a field: the first field that the reader fails to check is where the run shows it.
std::optional<std::string> everyNumber(std::string_view text, std::string_view replacement) {
    return replaced(text, numbersOf(text), [&](const Span&) { return std::string(replacement); });
}

// What one number becomes. A string where a number belongs is the number quoted in json, as a service might send it,
// and elsewhere a word, where the number is already within quotes or between tags.
std::string numberDamaged(std::string_view text, const Span& span, Damage damage) {
    switch (damage) {
    case Damage::Zero: return "0";
    case Damage::MinusOne: return "-1";
    case Damage::LargestInt: return "2147483647";
    case Damage::Huge: return "1e30";
    case Damage::Fraction: return "2.5";
    case Damage::String:
        return isJson(text) && !span.quoted ? fmt::format("\"{}\"", text.substr(span.at, span.end - span.at))
                                            : std::string("many");
    default: return std::string(text.substr(span.at, span.end - span.at));
    }
}

// The files that a reference may name, by their extension.
constexpr std::array<std::string_view, 9> kReferred{".png",  ".jpg",  ".plist", ".xml", ".fnt",
                                                    ".conf", ".json", ".mp3",   ".ttf"};

bool isPathCharacter(char character) {
    return isWordCharacter(character) || character == '.' || character == '/' || character == '-';
}

// Every name of a file in the text: a path or a file's name that ends in the extension of an installed kind of file,
// as a layout's image, a font's page, a sheet's texture or a json's picture give it. A plist's keys are the names of
// its entries (a sheet's frame "1-2.png"), not references, and are left, as are comments and declarations.
std::vector<Span> referencesOf(std::string_view text) {
    std::vector<Span> references;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.substr(at, 5) == "<key>" || text.substr(at, 2) == "<?" || text.substr(at, 2) == "<!") {
            const std::string_view close = text.substr(at, 5) == "<key>"  ? "</key>"
                                           : text.substr(at, 4) == "<!--" ? "-->"
                                           : text[at + 1] == '?'          ? "?>"
                                                                          : ">";
            const std::size_t end = text.find(close, at);
            at = end == std::string_view::npos ? text.size() : end + close.size();
            continue;
        }
        if (const std::size_t end = textAttributeEnd(text, at); end != at) {
            at = end;
            continue;
        }
        if (!isPathCharacter(text[at]) || (at > 0 && isPathCharacter(text[at - 1]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isPathCharacter(text[end]))
            ++end;
        const std::string_view token = text.substr(at, end - at);
        const bool isFile = std::ranges::any_of(kReferred, [&](std::string_view extension) {
            return token.size() > extension.size() && token.ends_with(extension);
        });
        if (isFile)
            references.push_back({at, end});
        at = end;
    }
    return references;
}

// The reference with its file's name made one that no install holds: "img/a.png" to "img/missing_a.png".
std::string referenceDamaged(std::string_view text, const Span& span) {
    const std::string_view path = text.substr(span.at, span.end - span.at);
    const std::size_t slash = path.rfind('/');
    const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
    return fmt::format("{}{}{}", path.substr(0, name), kUnknownPrefix, path.substr(name));
}

// The value of each tag="..." of a button.
std::vector<Span> buttonTagsOf(std::string_view text) {
    std::vector<Span> tags;
    constexpr std::string_view kButton = "<button";
    constexpr std::string_view kTag = " tag=\"";
    for (std::size_t found = text.find(kButton); found != std::string_view::npos;
         found = text.find(kButton, found + 1)) {
        const std::size_t close = text.find('>', found);
        const std::size_t tag = text.find(kTag, found);
        if (close == std::string_view::npos || tag == std::string_view::npos || tag > close)
            continue;
        const std::size_t value = tag + kTag.size();
        const std::size_t end = text.find('"', value);
        if (end != std::string_view::npos && end < close)
            tags.push_back({value, end});
    }
    return tags;
}

// A PNG's chunks: where each begins (its length), its type, and the length of its data.
struct Chunk {
    std::size_t at = 0;
    std::string_view type;
    std::size_t length = 0;

    std::size_t data() const { return at + 8; }
    std::size_t checksum() const { return data() + length; }
};

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < 4; ++byte)
        value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

void putBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t byte = 0; byte < 4; ++byte)
        bytes[at + byte] = static_cast<char>(value >> (24 - 8 * byte) & 0xFF);
}

// Those that lie whole within the file; none for what is not a PNG.
std::vector<Chunk> chunksOf(std::string_view bytes) {
    std::vector<Chunk> chunks;
    if (!bytes.starts_with(kPngSignature))
        return chunks;
    for (std::size_t at = kPngSignature.size(); at + 12 <= bytes.size();) {
        const std::size_t length = bigEndianAt(bytes, at);
        if (length > bytes.size() - at - 12)
            break;
        chunks.push_back({at, bytes.substr(at + 4, 4), length});
        at += 12 + length;
    }
    return chunks;
}

// The checksum that a PNG gives each chunk: the CRC-32 of its type and data.
std::uint32_t crcOf(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t entry = 0; entry < 256; ++entry) {
            std::uint32_t value = entry;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 1) != 0 ? 0xEDB88320U ^ (value >> 1) : value >> 1;
            table[entry] = value;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes)
        crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

void mendChecksum(std::string& bytes, const Chunk& chunk) {
    putBigEndian(bytes, chunk.checksum(), crcOf(std::string_view(bytes).substr(chunk.at + 4, 4 + chunk.length)));
}

std::optional<std::string> headerDamaged(std::string_view bytes) {
    const std::vector<Chunk> chunks = chunksOf(bytes);
    if (chunks.empty() || chunks.front().type != "IHDR" || chunks.front().length < 8)
        return std::nullopt;
    const Chunk& header = chunks.front();
    if (bigEndianAt(bytes, header.data()) == 1 && bigEndianAt(bytes, header.data() + 4) == 1)
        return std::nullopt;
    std::string result(bytes);
    putBigEndian(result, header.data(), 1);
    putBigEndian(result, header.data() + 4, 1);
    mendChecksum(result, header);
    return result;
}

// The image data of all the IDAT chunks, taken as one, is where the spots are counted.
std::size_t imageDataOf(const std::vector<Chunk>& chunks) {
    std::size_t length = 0;
    for (const Chunk& chunk : chunks)
        length += chunk.type == "IDAT" ? chunk.length : 0;
    return length;
}

// What the image data inflate to, or nothing where zlib cannot inflate them whole.
std::optional<std::string> inflated(std::string_view data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    std::string result;
    std::array<char, 1 << 16> buffer{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        result.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? std::optional(std::move(result)) : std::nullopt;
}

std::string imageDataIn(std::string_view bytes, const std::vector<Chunk>& chunks) {
    std::string data;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "IDAT")
            data.append(bytes.substr(chunk.data(), chunk.length));
    }
    return data;
}

// A bit of the image data that matters: flipped, the data inflate to something else or not at all. Some do not,
// as a bit of a code that the data never use, so the bits from the spot on are tried in turn.
std::optional<std::size_t> bitThatMatters(std::string_view data, std::size_t from) {
    constexpr std::size_t kTries = 256;
    const std::optional<std::string> whole = inflated(data);
    std::string trial(data);
    for (std::size_t bit = from; bit < from + kTries && bit / 8 < data.size(); ++bit) {
        const auto mask = static_cast<char>(1 << (bit % 8));
        trial[bit / 8] = static_cast<char>(trial[bit / 8] ^ mask);
        if (inflated(trial) != whole)
            return bit;
        trial[bit / 8] = static_cast<char>(trial[bit / 8] ^ mask);
    }
    return std::nullopt;
}

std::optional<std::string> bitFlipped(std::string_view bytes, std::size_t spot) {
    const std::vector<Chunk> chunks = chunksOf(bytes);
    const std::size_t length = imageDataOf(chunks);
    if (spot >= kFlipSpots || length < kFlipSpots)
        return std::nullopt;
    const std::optional<std::size_t> bit =
        bitThatMatters(imageDataIn(bytes, chunks), 8 * ((2 * spot + 1) * length / (2 * kFlipSpots)) + spot % 8);
    if (!bit)
        return std::nullopt;
    std::size_t offset = *bit / 8;
    for (const Chunk& chunk : chunks) {
        if (chunk.type != "IDAT")
            continue;
        if (offset >= chunk.length) {
            offset -= chunk.length;
            continue;
        }
        std::string result(bytes);
        result[chunk.data() + offset] = static_cast<char>(result[chunk.data() + offset] ^ (1 << (*bit % 8)));
        mendChecksum(result, chunk);
        return result;
    }
    return std::nullopt;
}

// The spans of the fields that a damage of one field chooses among.
std::vector<Span> fieldSpans(std::string_view content, Damage damage) {
    if (!isText(content))
        return {};
    switch (damage) {
    case Damage::Reference: return referencesOf(content);
    case Damage::Tag: return buttonTagsOf(content);
    default: return numbersOf(content);
    }
}

std::optional<std::string_view> attributeIn(std::string_view text, std::size_t at, std::string_view name);

// A field of a damage that is made by what the file holds around it (a list, an entry's id, another file's name): where
// it is, and what it becomes.
struct Edit {
    Span span;
    std::string replacement;
    std::string named{}; // For a reference whose folder the text gives elsewhere, the file that it names whole.
};

// The members whose values name an entry of their list, as the game finds items, buffs, pets, foods, stages, scenes,
// league levels and sign-in days by them.
bool isIdMember(std::string_view key) {
    const auto lower = [](char character) {
        return character >= 'A' && character <= 'Z' ? character + 'a' - 'A' : character;
    };
    return key == "Level" || key == "Day" ||
           (key.size() >= 2 && lower(key[key.size() - 2]) == 'i' && lower(key.back()) == 'd');
}

// The members whose values are customers' kinds: a wave's doors and the moods' lists.
bool isKindMember(std::string_view key) {
    return key.ends_with("_door") || key == "customer_ids";
}

// The lists, entries' ids and customers' kinds of a json text, each where it is written. A text that does not parse
// whole holds none.
class JsonShape {
public:
    struct List {
        Span span;       // From [ to ].
        std::string key; // The member that it is the value of; "NAME[]" for a list in NAME's list, "" for the root.
        bool empty = false;
    };

    explicit JsonShape(std::string_view text) : m_text(text) {
        if (!isJson(text))
            return;
        space();
        value("", nullptr);
        space();
        if (m_failed || m_at != m_text.size())
            *this = JsonShape();
        const auto byPlace = [](const auto& one) { return one.span.at; };
        std::ranges::sort(lists, {}, byPlace);
        std::ranges::sort(ids, {}, byPlace);
        std::ranges::sort(kinds, {}, &Span::at);
        std::ranges::sort(rooted, {}, [](const Rooted& element) { return element.span.at; });
    }

    std::vector<List> lists;
    std::vector<Edit> ids; // Each entry's id set to another entry's: the one before it, the first to the second's.
    std::vector<Span> kinds;
    // The elements of a resource group, each a file's name within the folder of its "root_path": the name as written,
    // without its quotes, and the folder.
    struct Rooted {
        Span span;
        std::string root;
    };
    std::vector<Rooted> rooted;

private:
    JsonShape() = default;

    using Members = std::vector<std::pair<std::string, Span>>; // An object's members of a number or a string.

    void space() {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }

    bool next(char expected) {
        space();
        if (m_at < m_text.size() && m_text[m_at] == expected) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Past the closing quote; the string's text as written, escapes and all.
    std::string_view string() {
        const std::size_t from = ++m_at;
        while (m_at < m_text.size() && m_text[m_at] != '"')
            m_at += m_text[m_at] == '\\' ? 2 : 1;
        if (m_at >= m_text.size()) {
            m_failed = true;
            return {};
        }
        return m_text.substr(from, m_at++ - from);
    }

    // A value from m_at; its members go to `members` where it is an object. Gives its span, and whether it is a number
    // or a string.
    std::pair<Span, bool> value(const std::string& key, Members* members) {
        space();
        const std::size_t at = m_at;
        if (m_failed || at >= m_text.size()) {
            m_failed = true;
            return {{at, at}, false};
        }
        switch (m_text[at]) {
        case '{': object(members); return {{at, m_at}, false};
        case '[': list(key); return {{at, m_at}, false};
        case '"': string(); return {{at, m_at}, true};
        default: break;
        }
        while (m_at < m_text.size() && std::string_view(",]} \t\r\n").find(m_text[m_at]) == std::string_view::npos)
            ++m_at;
        const std::string_view word = m_text.substr(at, m_at - at);
        const bool isWord = word == "true" || word == "false" || word == "null";
        if (word.empty())
            m_failed = true;
        return {{at, m_at}, !isWord};
    }

    void object(Members* members) {
        ++m_at;
        if (next('}'))
            return;
        std::optional<std::string_view> root;
        std::vector<Span> elements;
        do {
            space();
            if (m_at >= m_text.size() || m_text[m_at] != '"') {
                m_failed = true;
                return;
            }
            const std::string name(string());
            if (!next(':')) {
                m_failed = true;
                return;
            }
            const auto [span, scalar] = value(name, nullptr);
            if (scalar && members)
                members->emplace_back(name, span);
            if (name == "root_path" && scalar && m_text[span.at] == '"')
                root = m_text.substr(span.at + 1, span.end - span.at - 2);
            else if (name == "elements" && m_text[span.at] == '[')
                elements = m_strings;
        } while (!m_failed && next(','));
        if (!next('}'))
            m_failed = true;
        if (root) {
            for (const Span& element : elements)
                rooted.push_back({element, std::string(*root)});
        }
    }

    void list(const std::string& key) {
        const std::size_t at = m_at++;
        std::vector<Members> entries;
        std::vector<Span> strings;
        bool empty = true;
        if (!next(']')) {
            do {
                Members members;
                const auto [span, scalar] = value(key + "[]", &members);
                empty = false;
                if (scalar && m_text[span.at] == '"')
                    strings.push_back({span.at + 1, span.end - 1, true});
                if (scalar && isKindMember(key) && isDigit(m_text[span.at]))
                    kinds.push_back(span);
                entries.push_back(std::move(members));
            } while (!m_failed && next(','));
            if (!next(']'))
                m_failed = true;
        }
        lists.push_back({{at, m_at}, key, empty});
        m_strings = std::move(strings);
        twins(entries);
    }

    // An id that each entry gives once: one set to another's.
    void twins(const std::vector<Members>& entries) {
        std::set<std::string> keys;
        for (const Members& members : entries) {
            for (const auto& [key, span] : members)
                keys.insert(key);
        }
        for (const std::string& key : keys) {
            if (!isIdMember(key))
                continue;
            std::vector<Span> values;
            for (const Members& members : entries) {
                const auto found = std::ranges::find(members, key, &std::pair<std::string, Span>::first);
                if (found != members.end())
                    values.push_back(found->second);
            }
            std::set<std::string_view> distinct;
            for (const Span& one : values)
                distinct.insert(m_text.substr(one.at, one.end - one.at));
            if (values.size() < 2 || distinct.size() != values.size())
                continue;
            for (std::size_t index = 0; index < values.size(); ++index) {
                const Span& other = values[index == 0 ? 1 : index - 1];
                ids.push_back({values[index], std::string(m_text.substr(other.at, other.end - other.at))});
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    bool m_failed = false;
    std::vector<Span> m_strings; // The strings of the list read last, each without its quotes.
};

// A property list's arrays, each with the key that names it ("" for one in another), from <array> to </array>, or an
// <array/>.
std::vector<JsonShape::List> plistArraysOf(std::string_view text) {
    std::vector<JsonShape::List> arrays;
    if (text.find("<plist") == std::string_view::npos)
        return arrays;
    std::vector<std::pair<std::size_t, std::string>> open;
    std::string lastKey;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<key>")) {
            const std::size_t end = text.find("</key>", at);
            lastKey = std::string(text.substr(at + 5, end == std::string_view::npos ? 0 : end - at - 5));
        } else if (rest.starts_with("<array/>")) {
            arrays.push_back({{at, at + 8}, std::exchange(lastKey, {}), true});
        } else if (rest.starts_with("<array>")) {
            open.emplace_back(at, std::exchange(lastKey, {}));
        } else if (rest.starts_with("</array>") && !open.empty()) {
            const auto [from, key] = open.back();
            open.pop_back();
            const std::string_view inside = text.substr(from + 7, at - from - 7);
            arrays.push_back({{from, at + 8}, key, inside.find('<') == std::string_view::npos});
        } else if (!rest.starts_with("</key>")) {
            lastKey.clear();
        }
    }
    std::ranges::sort(arrays, {}, [](const JsonShape::List& list) { return list.span.at; });
    return arrays;
}

std::string_view folderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}

std::string_view extensionOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos ? std::string_view()
                                                                                          : path.substr(dot);
}

// Whether `file` is of the kind of `other`: in the same folder, not below it, with the same extension.
bool isOfKind(std::string_view file, std::string_view other) {
    const std::string_view folder = folderOf(other);
    return file.starts_with(folder) && file.find('/', folder.size()) == std::string_view::npos &&
           extensionOf(file) == extensionOf(other);
}

std::vector<JsonShape::List> listsOf(std::string_view text) {
    return isJson(text) ? JsonShape(text).lists : plistArraysOf(text);
}

// The lists of a json text or a property list: emptied, each that holds entries where no installed file of its kind
// (in its folder, with its extension) leaves a list of that member empty, since the format allows that (a door without
// customers is one that a wave may have, a stage without items one that a round may have); made a number, each.
std::vector<Edit> listEdits(std::string_view text, Damage damage, const Installed& installed) {
    const bool json = isJson(text);
    std::vector<JsonShape::List> lists = listsOf(text);
    std::set<std::string> emptySomewhere;
    const auto noteEmpty = [&emptySomewhere](const std::vector<JsonShape::List>& found) {
        for (const JsonShape::List& list : found) {
            if (list.empty)
                emptySomewhere.insert(list.key);
        }
    };
    noteEmpty(lists);
    if (damage == Damage::Emptied && !installed.file.empty() && installed.contentOf) {
        for (const std::string& file : installed.files) {
            if (file == installed.file || !isOfKind(file, installed.file))
                continue;
            if (const std::optional<std::string> kin = installed.contentOf(file); kin && isText(*kin))
                noteEmpty(listsOf(*kin));
        }
    }
    std::vector<Edit> edits;
    for (const JsonShape::List& list : lists) {
        if (damage == Damage::Numbered)
            edits.push_back({list.span, json ? "1" : "<integer>1</integer>"});
        else if (!list.empty && !emptySomewhere.contains(list.key))
            edits.push_back({list.span, json ? "[]" : "<array/>"});
    }
    return edits;
}

// The installed file that a reference names: as it is written, else in its holder's folder, else the one installed
// file whose path ends so; nothing where none or several do.
std::optional<std::string> installedPath(std::string_view reference, const Installed& installed) {
    const auto isInstalled = [&](std::string_view path) { return std::ranges::binary_search(installed.files, path); };
    if (isInstalled(reference))
        return std::string(reference);
    if (std::string beside = fmt::format("{}{}", folderOf(installed.file), reference); isInstalled(beside))
        return beside;
    std::optional<std::string> found;
    for (const std::string& file : installed.files) {
        if (file.size() > reference.size() && file.ends_with(reference) &&
            file[file.size() - reference.size() - 1] == '/') {
            if (found)
                return std::nullopt;
            found = file;
        }
    }
    return found;
}

// The next installed file of the same kind in the same folder, after it in the order of their paths (the first after
// the last), the holder left out; nothing where there is no other.
std::optional<std::string_view> nextOfKind(std::string_view named, const Installed& installed) {
    std::vector<std::string_view> kin;
    for (const std::string& file : installed.files) {
        if (isOfKind(file, named) && file != installed.file)
            kin.push_back(file);
    }
    if (kin.size() < 2)
        return std::nullopt;
    const auto self = std::ranges::find(kin, named);
    return self == kin.end() || self + 1 == kin.end() ? kin.front() : *(self + 1);
}

// A resource group's element is read at its root_path and the name that it gives: damaged, it names the file that it
// is to name from that folder, as an author would write it, "../" and all where the file lies outside it.
std::optional<Edit> rootedEdit(std::string_view text, const Span& span, const std::string& root, Damage damage,
                               const Installed& installed) {
    const std::string named = fmt::format("{}{}", root, text.substr(span.at, span.end - span.at));
    if (!std::ranges::binary_search(installed.files, named) || named == installed.file)
        return std::nullopt;
    std::string target;
    if (damage == Damage::Loop) {
        if (extensionOf(named) != extensionOf(installed.file))
            return std::nullopt;
        target = std::string(installed.file);
    } else {
        const std::optional<std::string_view> other = nextOfKind(named, installed);
        if (!other)
            return std::nullopt;
        target = std::string(*other);
    }
    if (target.starts_with(root))
        return Edit{span, target.substr(root.size()), named};
    return Edit{span, std::filesystem::path(target).lexically_relative(root).generic_string(), named};
}

// The references to installed files, each made to name another of its kind, written as the reference is: the holder
// itself (a loop), where it is of that kind; or the next installed file of that kind in the same folder.
std::vector<Edit> referenceEdits(std::string_view text, Damage damage, const Installed& installed) {
    std::vector<Edit> edits;
    if (installed.file.empty())
        return edits;
    const std::vector<JsonShape::Rooted> rooted = JsonShape(text).rooted;
    // The references that name a file with its extension, and a layout's includes, which name another layout without
    // its ".xml".
    std::vector<std::pair<Span, std::string_view>> references;
    for (const Span& span : referencesOf(text))
        references.emplace_back(span, "");
    constexpr std::string_view kInclude = "<include";
    for (std::size_t found = text.find(kInclude); found != std::string_view::npos;
         found = text.find(kInclude, found + 1)) {
        const std::optional<std::string_view> file = attributeIn(text, found, "file");
        if (file && !file->empty() && extensionOf(*file).empty()) {
            const auto at = static_cast<std::size_t>(file->data() - text.data());
            references.emplace_back(Span{at, at + file->size()}, ".xml");
        }
    }
    std::ranges::sort(references, {}, [](const auto& reference) { return reference.first.at; });
    for (const auto& listed : references) {
        // Named, not bound: a lambda below reads it, which clang 14 does not allow of a structured binding.
        const Span& span = listed.first;
        const std::string_view implied = listed.second;
        const auto element = std::ranges::find_if(
            rooted, [&](const JsonShape::Rooted& one) { return one.span.at == span.at && one.span.end == span.end; });
        if (element != rooted.end()) {
            if (std::optional<Edit> edit = rootedEdit(text, span, element->root, damage, installed))
                edits.push_back(*std::move(edit));
            continue;
        }
        const std::string written(text.substr(span.at, span.end - span.at));
        const std::string reference = written + std::string(implied);
        const std::optional<std::string> named = installedPath(reference, installed);
        if (!named || *named == installed.file)
            continue;
        // What the reference leaves unwritten of the path, as a font names its page beside it.
        const std::string_view base = std::string_view(*named).substr(0, named->size() - reference.size());
        // Written as the reference is: without the extension that it leaves implied.
        const auto writtenAs = [&](std::string_view path) {
            return std::string(path.substr(0, path.size() - implied.size()));
        };
        if (damage == Damage::Loop) {
            if (extensionOf(*named) == extensionOf(installed.file) && installed.file.starts_with(base))
                edits.push_back({span, writtenAs(installed.file.substr(base.size()))});
            continue;
        }
        const std::string_view folder = folderOf(*named);
        const std::optional<std::string_view> next = nextOfKind(*named, installed);
        if (!next)
            continue;
        const std::string_view other = *next;
        edits.push_back({span, writtenAs(fmt::format("{}{}",
                                                     std::string_view(reference).substr(
                                                         0, reference.size() - (named->size() - folder.size())),
                                                     other.substr(folder.size())))});
    }
    return edits;
}

// The fields of a damage made by what the file holds around them.
std::vector<Edit> editsOf(std::string_view content, Damage damage, const Installed& installed) {
    if (!isText(content))
        return {};
    switch (damage) {
    case Damage::Twice: return JsonShape(content).ids;
    case Damage::Emptied:
    case Damage::Numbered: return listEdits(content, damage, installed);
    case Damage::Kind: {
        std::vector<Edit> edits;
        for (const Span& span : JsonShape(content).kinds)
            edits.push_back({span, std::string(kUnknownKind)});
        return edits;
    }
    case Damage::Loop:
    case Damage::Other: return referenceEdits(content, damage, installed);
    default: return {};
    }
}

bool isOfEdits(Damage damage) {
    return damage >= Damage::Twice && damage <= Damage::Other;
}

// The next installed file in the same folder with the same extension, after it in the order of their paths (the first
// after the last), whose content differs from its own.
std::optional<std::string> swapped(std::string_view content, const Installed& installed) {
    if (installed.file.empty() || !installed.contentOf)
        return std::nullopt;
    std::vector<std::string_view> kin;
    for (const std::string& file : installed.files) {
        if (isOfKind(file, installed.file))
            kin.push_back(file);
    }
    const auto self = std::ranges::find(kin, installed.file);
    if (self == kin.end())
        return std::nullopt;
    const auto at = static_cast<std::size_t>(self - kin.begin());
    for (std::size_t step = 1; step < kin.size(); ++step) {
        std::optional<std::string> other = installed.contentOf(kin[(at + step) % kin.size()]);
        if (other && *other != content)
            return other;
    }
    return std::nullopt;
}

// Every class="..." attribute: a layout's root and the nodes in it that are built by a class of their own.
std::optional<std::string> everyClass(std::string_view text) {
    constexpr std::string_view kAttribute = "class=\"";
    std::string result;
    bool changed = false;
    std::size_t at = 0;
    for (std::size_t found = text.find(kAttribute); found != std::string_view::npos;
         found = text.find(kAttribute, at)) {
        const std::size_t value = found + kAttribute.size();
        const std::size_t end = text.find('"', value);
        const bool isAttribute = found > 0 && (text[found - 1] == ' ' || text[found - 1] == '\t' ||
                                               text[found - 1] == '\n' || text[found - 1] == '\r');
        if (end == std::string_view::npos)
            break;
        result.append(text.substr(at, value - at));
        if (isAttribute) {
            changed = changed || text.substr(value, end - value) != kUnknownClass;
            result.append(kUnknownClass);
        } else {
            result.append(text.substr(value, end - value));
        }
        at = end;
    }
    result.append(text.substr(at));
    return changed ? std::optional(std::move(result)) : std::nullopt;
}

// A style's definition in a layout: <style name="NAME" .../> or <style name="NAME" ...>...</style>.
struct StyleDefinition {
    std::string_view name;
    std::size_t at = 0;
    std::size_t end = 0;
};

// The value of the attribute in the tag that starts at `at`, if the tag has it.
std::optional<std::string_view> attributeIn(std::string_view text, std::size_t at, std::string_view name) {
    const std::size_t close = text.find('>', at);
    const std::string_view tag = text.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at);
    for (std::size_t found = tag.find(name); found != std::string_view::npos; found = tag.find(name, found + 1)) {
        const bool starts = found > 0 && (tag[found - 1] == ' ' || tag[found - 1] == '\t' || tag[found - 1] == '\n' ||
                                          tag[found - 1] == '\r');
        if (!starts || tag.substr(found + name.size(), 2) != "=\"")
            continue;
        const std::size_t value = found + name.size() + 2;
        const std::size_t end = tag.find('"', value);
        return tag.substr(value, end == std::string_view::npos ? std::string_view::npos : end - value);
    }
    return std::nullopt;
}

std::vector<StyleDefinition> styleDefinitionsOf(std::string_view text) {
    std::vector<StyleDefinition> styles;
    constexpr std::string_view kOpen = "<style";
    for (std::size_t found = text.find(kOpen); found != std::string_view::npos; found = text.find(kOpen, found + 1)) {
        const std::size_t after = found + kOpen.size();
        if (after >= text.size() || (text[after] != ' ' && text[after] != '\t' && text[after] != '\n'))
            continue; // <styles>, the root of a file of styles.
        const std::size_t close = text.find('>', found);
        if (close == std::string_view::npos)
            break;
        const std::size_t end = text[close - 1] == '/' ? close + 1 : text.find("</style>", close);
        styles.push_back(
            {attributeIn(text, found, "name").value_or(""), found, end == std::string_view::npos ? text.size() : end});
    }
    return styles;
}

// Each name that a style="..." attribute from `at` to `end` gives, in order.
std::vector<std::string_view> styleNamesIn(std::string_view text, std::size_t at, std::size_t end) {
    std::vector<std::string_view> names;
    constexpr std::string_view kAttribute = "style=\"";
    for (std::size_t found = text.find(kAttribute, at); found != std::string_view::npos && found < end;
         found = text.find(kAttribute, found + 1)) {
        if (found == 0 || (text[found - 1] != ' ' && text[found - 1] != '\t' && text[found - 1] != '\n'))
            continue;
        const std::size_t value = found + kAttribute.size();
        const std::string_view words = text.substr(value, text.find('"', value) - value);
        for (std::size_t word = words.find_first_not_of(' '); word != std::string_view::npos;) {
            const std::size_t wordEnd = std::min(words.find(' ', word), words.size());
            names.push_back(words.substr(word, wordEnd - word));
            word = words.find_first_not_of(' ', wordEnd);
        }
    }
    return names;
}

// Where a field of a damage of one field begins in the content.
std::optional<std::size_t> fieldAt(std::string_view content, const Harm& harm, const Installed& installed) {
    if (!isOfOneField(harm.damage) || harm.damage == Damage::Flip)
        return std::nullopt;
    if (isOfEdits(harm.damage)) {
        const std::vector<Edit> edits = editsOf(content, harm.damage, installed);
        return harm.field < edits.size() ? std::optional(edits[harm.field].span.at) : std::nullopt;
    }
    const std::vector<Span> spans = fieldSpans(content, harm.damage);
    return harm.field < spans.size() ? std::optional(spans[harm.field].at) : std::nullopt;
}

} // namespace

std::string styleOf(std::string_view content, const Harm& harm, const Installed& installed) {
    const std::optional<std::size_t> at = fieldAt(content, harm, installed);
    if (!at)
        return {};
    for (const StyleDefinition& style : styleDefinitionsOf(content)) {
        if (*at >= style.at && *at < style.end)
            return std::string(style.name);
    }
    return {};
}

std::vector<StyleOfFile> stylesApplied(std::string_view layout,
                                       const std::function<std::string_view(std::string_view)>& contentOf) {
    const std::string_view own = contentOf(layout);
    // Where the layout reader looks a style up, in order.
    std::vector<std::string> scope{std::string(layout)};
    for (std::size_t tag = own.find('<'); tag != std::string_view::npos; tag = own.find('<', tag + 1)) {
        if (own.substr(tag, 2) == "<!" || own.substr(tag, 2) == "<?")
            continue;
        const std::string_view listed = attributeIn(own, tag, "styles").value_or("");
        for (std::size_t word = listed.find_first_not_of(' '); word != std::string_view::npos;) {
            const std::size_t wordEnd = std::min(listed.find(' ', word), listed.size());
            scope.push_back(fmt::format("{}.xml", listed.substr(word, wordEnd - word)));
            word = listed.find_first_not_of(' ', wordEnd);
        }
        break;
    }
    scope.emplace_back("styles.xml");

    const auto resolve = [&](std::string_view name) -> std::optional<std::pair<StyleOfFile, StyleDefinition>> {
        for (const std::string& file : scope) {
            for (const StyleDefinition& style : styleDefinitionsOf(contentOf(file))) {
                if (style.name == name)
                    return std::pair(StyleOfFile{file, std::string(name)}, style);
            }
        }
        return std::nullopt;
    };
    // The names that the layout applies outside its own definitions; then those that each style so applied names,
    // which are looked up from the layout, as it is the layout that is expanded.
    std::vector<std::string_view> pending;
    const std::vector<StyleDefinition> ownStyles = styleDefinitionsOf(own);
    std::size_t from = 0;
    for (const StyleDefinition& style : ownStyles) {
        std::ranges::copy(styleNamesIn(own, from, style.at), std::back_inserter(pending));
        from = style.end;
    }
    std::ranges::copy(styleNamesIn(own, from, own.size()), std::back_inserter(pending));
    std::vector<StyleOfFile> applied;
    while (!pending.empty()) {
        const std::string_view name = pending.back();
        pending.pop_back();
        const auto found = resolve(name);
        if (!found || std::ranges::find(applied, found->first) != applied.end())
            continue;
        applied.push_back(found->first);
        std::ranges::copy(styleNamesIn(contentOf(found->first.file), found->second.at, found->second.end),
                          std::back_inserter(pending));
    }
    std::ranges::sort(applied);
    return applied;
}

std::string_view nameOf(Damage damage) {
    return kNames.at(static_cast<std::size_t>(damage));
}

Damage damageNamed(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end())
        throw std::runtime_error(fmt::format("there is no damage {}: {}", name, fmt::join(kNames, ", ")));
    return static_cast<Damage>(found - kNames.begin());
}

bool isText(std::string_view content) {
    for (std::size_t at = 0; at < content.size();) {
        const char character = content[at];
        if (static_cast<unsigned char>(character) < 0x20 && character != '\n' && character != '\r' && character != '\t')
            return false;
        const std::size_t length = sequenceAt(content, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool isOfOneField(Damage damage) {
    return damage >= Damage::Zero && damage != Damage::Header && damage != Damage::Swapped;
}

bool isOfValues(Damage damage) {
    switch (damage) {
    case Damage::Negative:
    case Damage::Largest:
    case Damage::Zero:
    case Damage::MinusOne:
    case Damage::LargestInt:
    case Damage::Fraction:
    case Damage::Tag:
    case Damage::Other: return true;
    default: return false;
    }
}

std::string nameOf(const Harm& harm) {
    return isOfOneField(harm.damage) ? fmt::format("{}:{}", nameOf(harm.damage), harm.field)
                                     : std::string(nameOf(harm.damage));
}

Harm harmNamed(std::string_view name) {
    const std::size_t colon = name.find(':');
    Harm harm{.damage = damageNamed(name.substr(0, colon))};
    if (colon == std::string_view::npos)
        return harm;
    const std::string_view field = name.substr(colon + 1);
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), harm.field);
    if (error != std::errc() || end != field.data() + field.size() || !isOfOneField(harm.damage))
        throw std::runtime_error(fmt::format("{} is no field of the damage {}", field, nameOf(harm.damage)));
    return harm;
}

std::size_t fieldsOf(std::string_view content, Damage damage, const Installed& installed) {
    if (!isOfOneField(damage))
        return damaged(content, damage, 0, installed) ? 1 : 0;
    if (damage == Damage::Flip)
        return imageDataOf(chunksOf(content)) >= kFlipSpots ? kFlipSpots : 0;
    if (isOfEdits(damage))
        return editsOf(content, damage, installed).size();
    return fieldSpans(content, damage).size();
}

std::optional<std::string> damaged(std::string_view content, Damage damage, std::size_t field,
                                   const Installed& installed) {
    switch (damage) {
    case Damage::Missing: return std::nullopt;
    case Damage::Cut:
        return content.empty() ? std::nullopt : std::optional<std::string>(content.substr(0, content.size() / 2));
    case Damage::Class: return isText(content) ? everyClass(content) : std::nullopt;
    case Damage::Negative: return isText(content) ? everyNumber(content, "-1") : std::nullopt;
    case Damage::Largest: return isText(content) ? everyNumber(content, "2147483647") : std::nullopt;
    case Damage::Header: return headerDamaged(content);
    case Damage::Flip: return bitFlipped(content, field);
    case Damage::Swapped: return swapped(content, installed);
    default: break;
    }
    if (isOfEdits(damage)) {
        const std::vector<Edit> edits = editsOf(content, damage, installed);
        if (field >= edits.size())
            return std::nullopt;
        const std::span<const Span> one(&edits[field].span, 1);
        return replaced(content, one, [&](const Span&) { return edits[field].replacement; });
    }
    const std::vector<Span> spans = fieldSpans(content, damage);
    if (field >= spans.size())
        return std::nullopt;
    const std::span<const Span> one(&spans[field], 1);
    return replaced(content, one, [&](const Span& span) -> std::string {
        if (damage == Damage::Reference)
            return referenceDamaged(content, span);
        if (damage == Damage::Tag)
            return std::string(kUnknownTag);
        return numberDamaged(content, span, damage);
    });
}

std::string referenceOf(std::string_view content, std::size_t field) {
    if (!isText(content))
        return {};
    const std::vector<Span> references = referencesOf(content);
    if (field >= references.size())
        return {};
    return std::string(content.substr(references[field].at, references[field].end - references[field].at));
}

std::string referenceOf(std::string_view content, const Harm& harm, const Installed& installed) {
    if (harm.damage == Damage::Reference)
        return referenceOf(content, harm.field);
    if (harm.damage != Damage::Loop && harm.damage != Damage::Other)
        return {};
    const std::vector<Edit> edits = editsOf(content, harm.damage, installed);
    if (harm.field >= edits.size())
        return {};
    const Edit& edit = edits[harm.field];
    if (!edit.named.empty())
        return edit.named;
    return std::string(content.substr(edit.span.at, edit.span.end - edit.span.at));
}

std::string buttonOf(std::string_view content, std::size_t field) {
    const std::vector<Span> tags = buttonTagsOf(content);
    if (field >= tags.size())
        return {};
    constexpr std::string_view kMember = " member=\"";
    const std::size_t element = content.rfind("<button", tags[field].at);
    const std::size_t close = content.find('>', element);
    const std::size_t member = content.find(kMember, element);
    if (member == std::string_view::npos || member > close)
        return fmt::format("#{}", content.substr(tags[field].at, tags[field].end - tags[field].at));
    const std::size_t value = member + kMember.size();
    return std::string(content.substr(value, content.find('"', value) - value));
}

std::vector<std::size_t> sampledFields(std::size_t count, std::size_t most, std::uint64_t seed) {
    std::vector<std::size_t> fields;
    if (count <= most) {
        for (std::size_t field = 0; field < count; ++field)
            fields.push_back(field);
        return fields;
    }
    // Each of the `most` stretches of `count / most` fields gives the one at the same place in it.
    const double start = static_cast<double>(seed % 1024) / 1024;
    for (std::size_t index = 0; index < most; ++index)
        fields.push_back(static_cast<std::size_t>((static_cast<double>(index) + start) * static_cast<double>(count) /
                                                  static_cast<double>(most)));
    return fields;
}

std::uint64_t seedOf(std::string_view name, std::uint64_t seed) {
    // FNV-1a, over the sweep's seed and then the name.
    std::uint64_t hash = 14695981039346656037ULL ^ seed;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211ULL;
    return hash;
}

std::vector<std::string> sanitizerOptions(std::span<const char* const> environment) {
    const std::string exit = fmt::format("exitcode={}", kSanitizerStatus);
    const auto existing = [&](std::string_view name) -> std::string {
        for (const char* variable : environment) {
            const std::string_view text(variable);
            if (text.starts_with(name) && text.substr(name.size()).starts_with('='))
                return std::string(text.substr(name.size() + 1)) + ":";
        }
        return {};
    };
    const std::string asan = existing("ASAN_OPTIONS");
    return {fmt::format("ASAN_OPTIONS={}{}", asan.empty() ? "intercept_tls_get_addr=0:" : asan, exit),
            fmt::format("UBSAN_OPTIONS={}halt_on_error=1:{}", existing("UBSAN_OPTIONS"), exit),
            fmt::format("LSAN_OPTIONS={}{}", existing("LSAN_OPTIONS"), exit)};
}

} // namespace dev
