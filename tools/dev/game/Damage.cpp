#include "dev/game/Damage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace dev {

namespace {

constexpr std::array<std::string_view, 5> kNames{"missing", "cut", "class", "neg", "max"};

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

// Where a part of the text that no reader takes a number from ends, if one starts there: an XML declaration, comment,
// document type, a plist's root (its version), a plist's key (a name, such as a sheet's frame "1-2.png") or a plist's
// string of words. Numbers there are left alone, so that the damaged file is still well formed and names what it did.
std::size_t skippedUntil(std::string_view text, std::size_t at) {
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

// Every number in the text at once. One run then reaches every field that the reader takes a number from, in every
// format alike (layouts, plists, fonts, rigs, json and conf files), instead of one run a field: the first field that
// the reader fails to check is where the run shows it. A number stands alone: "12", "-3", "0.5", the 2 in "{{2,2}}"
// or "x=2". Digits that are part of a name ("star0", "frame_2", "1.png", "#00ff00") are left, since a name changed
// would make the file name a missing file instead of holding a bad value. A minus that follows a word is an operator
// ("center-112"), and only the digits after it change.
std::optional<std::string> everyNumber(std::string_view text, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    bool changed = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t end = skippedUntil(text, at); end != at) {
            result.append(text.substr(at, end - at));
            at = end;
            continue;
        }
        const char before = at == 0 ? ' ' : text[at - 1];
        const bool signedNumber = text[at] == '-' && at + 1 < text.size() && isDigit(text[at + 1]) &&
                                  !isWordCharacter(before) && before != '.';
        if (!signedNumber && !isDigit(text[at])) {
            result += text[at++];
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
        const bool standsAlone =
            !isWordCharacter(before) && before != '.' && before != '#' && !isWordCharacter(after) && after != '.';
        if (standsAlone) {
            changed = changed || text.substr(at, end - at) != replacement;
            result.append(replacement);
        } else {
            result.append(text.substr(at, end - at));
        }
        at = end;
    }
    return changed ? std::optional(std::move(result)) : std::nullopt;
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

} // namespace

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

std::optional<std::string> damaged(std::string_view content, Damage damage) {
    switch (damage) {
    case Damage::Missing: return std::nullopt;
    case Damage::Cut:
        return content.empty() ? std::nullopt : std::optional<std::string>(content.substr(0, content.size() / 2));
    case Damage::Class: return isText(content) ? everyClass(content) : std::nullopt;
    case Damage::Negative: return isText(content) ? everyNumber(content, "-1") : std::nullopt;
    case Damage::Largest: return isText(content) ? everyNumber(content, "2147483647") : std::nullopt;
    }
    return std::nullopt;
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
