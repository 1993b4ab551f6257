#include "dev/game/Retold.h"

#include <algorithm>
#include <set>

namespace dev {

namespace {

constexpr std::string_view kError = "error: ";
constexpr std::string_view kNotShown = " is not shown: ";

} // namespace

std::optional<Retelling> retoldIn(std::string_view log) {
    Retelling retelling;
    std::set<std::string_view, std::less<>> screens;
    std::string_view first;
    std::string_view beyond;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t end = std::min(log.find('\n', start), log.size());
        const std::string_view line = log.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(kError))
            continue;
        if (++retelling.lines == 1)
            first = line;
        const std::size_t notShown = line.find(kNotShown);
        const bool isNewScreen = notShown != std::string_view::npos && screens.insert(line.substr(0, notShown)).second;
        if (!isNewScreen && beyond.empty() && retelling.lines > 1)
            beyond = line;
    }
    retelling.screens = static_cast<int>(screens.size());
    if (retelling.lines <= std::max(retelling.screens, 1))
        return std::nullopt;
    // A line that refuses no screen, before the one that refuses it, is the one too many.
    retelling.line = std::string(beyond.empty() ? first : beyond);
    return retelling;
}

} // namespace dev
