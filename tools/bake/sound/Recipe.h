// The sound recipes of assets/sound/, as docs/assets.md describes them. Whatever is wrong with one is thrown as a
// Fault.
#pragma once

#include "bake/core/Fault.h"
#include "bake/sound/Signal.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake::sound {

// One line: a kind, then words and key=value options.
class Line {
public:
    Line(std::string_view text, Location place);

    const Location& place() const { return m_place; }
    const std::string& kind() const { return m_kind; }
    const std::vector<std::string>& words() const { return m_words; }
    const std::string& word(std::size_t index) const;

    // A number, or a note such as "F#4" as its frequency.
    double value(std::string_view text) const;

    std::optional<Curve> curve(const std::string& key) const;
    Curve requiredCurve(const std::string& key) const;
    double number(const std::string& key, double fallback) const;

    // What `table` holds under `name`.
    template <class Table>
    const auto& choose(const Table& table, std::string_view name) const {
        for (const auto& entry : table) {
            if (entry.name == name)
                return entry;
        }
        fail("unknown word \"" + std::string(name) + '"');
    }

    // Fails on an option that nobody has asked for, which is most likely misspelt.
    void rejectUnusedOptions() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    Location m_place;
    std::string m_kind;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_options;
    mutable std::set<std::string> m_asked;
};

struct Recipe {
    Line heading;
    std::vector<Line> layers;
    std::string text; // Without comments; the sound changes only when this does, or a score.

    const std::string& name() const { return heading.word(0); }
};

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file);

// The MIDI key of a note such as "C4" (60) or "Bb2".
std::optional<int> noteKey(std::string_view note);

} // namespace bake::sound
