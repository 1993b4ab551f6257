/*
 * Reads a settings file into a copy of the current settings and puts the copy in place once the
 * whole file has been accepted. load() calls read(), which hands each member of the JSON object to
 * assign(); that finds the field in kFields, stores the value by its type and runs the field's own
 * check. A Problem is empty on success and otherwise holds the end of a sentence, to which each
 * caller adds what it concerns.
 */
#include "korvlib/config/Settings.h"

#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "korvlib/config/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>

namespace Korvlib {

namespace {

using Problem = std::optional<std::string>;

// Ties a name in the file to a member of Settings. A field of a further type needs another
// alternative in the variant and an assign() overload to match.
struct Field {
    std::string_view name;
    std::variant<std::string Settings::*, std::uint16_t Settings::*> member;
    // What else the field's value must be, once it is of its type.
    Problem (*check)(const Settings&) = nullptr;
};

Problem checkServerHost(const Settings& settings) {
    if (Settings::isServerHost(settings.gameServerHost))
        return std::nullopt;
    return "must be a host, not empty and without a space or a slash";
}

Problem checkServerPort(const Settings& settings) {
    if (Settings::isServerPort(settings.gameServerPort))
        return std::nullopt;
    return "is 0, which names no port";
}

// A member of Settings can be set from a file if it has a row here; any other name in the file is
// refused, so a misspelt one does not go unnoticed.
constexpr Field kFields[] = {
    {"gameServerHost", &Settings::gameServerHost, checkServerHost},
    {"gameServerPort", &Settings::gameServerPort, checkServerPort},
    {"frameMask", &Settings::frameMask},
    {"configServiceUrl", &Settings::configServiceUrl},
    {"requestServiceUrl", &Settings::requestServiceUrl},
    {"accountServiceUrl", &Settings::accountServiceUrl},
    {"webLoginUrl", &Settings::webLoginUrl},
    {"imageReferer", &Settings::imageReferer},
    {"bannerHost", &Settings::bannerHost},
    {"signingPrefix", &Settings::signingPrefix},
    {"signingSuffix", &Settings::signingSuffix},
};

Problem assign(std::string& field, const Json& value) {
    if (!value.isString())
        return "must be a text";
    field = value.asString();
    return std::nullopt;
}

Problem assign(std::uint16_t& field, const Json& value) {
    // isUint refuses a text, a negative number and 80.0, which is stored as a double; the range
    // test then refuses 70000.
    if (!value.isUint() || !std::in_range<std::uint16_t>(value.asUint()))
        return "must be a whole number from 0 to 65535";
    field = static_cast<std::uint16_t>(value.asUint());
    return std::nullopt;
}

Problem assign(Settings& settings, std::string_view name, const Json& value) {
    const Field* field = std::ranges::find(kFields, name, &Field::name);
    if (field == std::end(kFields))
        return "is not a setting";
    // The type of the member pointer picks the overload for a text or for a number.
    if (Problem problem = std::visit([&](auto member) { return assign(settings.*member, value); }, field->member))
        return problem;
    // The check looks at the value already stored, so a refused one stays in `settings`; load()
    // passes a copy for that reason.
    return field->check ? field->check(settings) : std::nullopt;
}

Problem read(Settings& settings, const std::filesystem::path& file) {
    std::error_code ignored;
    const auto text = engine::files::read(std::filesystem::absolute(file, ignored).string());
    if (!text)
        return "cannot be read";
    std::string malformed;
    const Json root = Json::parse(*text, &malformed);
    if (!root)
        return malformed;
    // Without this, a list would have no members to go through and would pass as a file that sets
    // nothing.
    if (!root.isObject())
        return "must hold a JSON object";
    // Members come in the order of the text, so a name given twice ends with its later value, and
    // the first problem stops the reading.
    for (const auto& [name, value] : root.members()) {
        if (const Problem problem = assign(settings, name, value))
            return fmt::format("\"{}\" {}", name, *problem);
    }
    return std::nullopt;
}

} // namespace

Settings& Settings::shared() {
    return engine::singleton<Settings>();
}

bool Settings::isServerHost(std::string_view host) {
    return !host.empty() && host.find_first_of("/ ") == std::string_view::npos;
}

std::optional<std::string> Settings::load(const std::filesystem::path& file) {
    // Starting from the current values lets a field that the file does not name keep what it has.
    Settings loaded = *this;
    if (const Problem problem = read(loaded, file))
        return fmt::format("{}: {}", file.string(), *problem);
    *this = std::move(loaded);
    return std::nullopt;
}

} // namespace Korvlib
