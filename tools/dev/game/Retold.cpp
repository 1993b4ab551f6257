#include "dev/game/Retold.h"

#include <algorithm>
#include <set>

namespace dev {

namespace {

constexpr std::string_view kError = "error: ";
constexpr std::string_view kNotShown = " is not shown: ";
// A place that is searched for a way back plays again from the start for each try, and each play is a run of its own.
constexpr std::string_view kTryEnds = "brenova-dev: the way back, try ";

// The lines of one play of the place.
class Play {
public:
    void add(std::string_view line) {
        if (++m_retelling.lines == 1)
            m_first = line;
        const std::size_t notShown = line.find(kNotShown);
        const bool isNewScreen =
            notShown != std::string_view::npos && m_screens.insert(line.substr(0, notShown)).second;
        if (!isNewScreen && m_beyond.empty() && m_retelling.lines > 1)
            m_beyond = line;
    }

    std::optional<Retelling> retelling() const {
        Retelling retelling = m_retelling;
        retelling.screens = static_cast<int>(m_screens.size());
        if (retelling.lines <= std::max(retelling.screens, 1))
            return std::nullopt;
        // A line that refuses no screen, before the one that refuses it, is the one too many.
        retelling.line = std::string(m_beyond.empty() ? m_first : m_beyond);
        return retelling;
    }

private:
    Retelling m_retelling;
    std::set<std::string_view, std::less<>> m_screens;
    std::string_view m_first;
    std::string_view m_beyond;
};

} // namespace

std::optional<Retelling> retoldIn(std::string_view log) {
    Play play;
    for (std::size_t start = 0; start < log.size();) {
        const std::size_t end = std::min(log.find('\n', start), log.size());
        const std::string_view line = log.substr(start, end - start);
        start = end + 1;
        if (line.starts_with(kTryEnds)) {
            if (std::optional<Retelling> retold = play.retelling())
                return retold;
            play = {};
        } else if (line.starts_with(kError)) {
            play.add(line);
        }
    }
    return play.retelling();
}

} // namespace dev
