/*
 * Parses recipe text into sounds and their layers, and interprets the values written in them.
 * parseRecipes() strips the comment from a line, splits it into a Line, and starts a new recipe or
 * extends the latest one. Values stay as text until a layer asks for them by key; only then are
 * they read as numbers or notes. The Line remembers what was asked, so that leftovers can be
 * reported at the end.
 */
#include "bake/sound/Recipe.h"

#include "bake/core/Text.h"

#include <fmt/format.h>

#include <sstream>
#include <utility>

namespace bake::sound {

namespace {

constexpr int kConcertKey = 69;
constexpr double kConcertHertz = 440;

// A '#' inside a word is a sharp.
std::string withoutComment(const std::string& line) {
    // The space is what tells a comment from a sharp: "notes harp F#4 # high" keeps "notes harp
    // F#4".
    return line.starts_with('#') ? std::string() : line.substr(0, line.find(" #"));
}

} // namespace

Line::Line(std::string_view text, Location place) : m_place(std::move(place)) {
    for (std::string& token : split(text)) {
        if (m_kind.empty())
            m_kind = std::move(token);
        else if (const std::size_t equals = token.find('='); equals == std::string::npos)
            m_words.push_back(std::move(token));
        else if (!m_options.emplace(token.substr(0, equals), token.substr(equals + 1)).second)
            fail("repeated option " + token);
    }
}

const std::string& Line::word(std::size_t index) const {
    if (index >= m_words.size())
        fail(fmt::format("\"{}\" needs more words", m_kind));
    return m_words[index];
}

double Line::value(std::string_view text) const {
    // Equal temperament, counted from key 69 at 440 Hz: "C4" is key 60, nine semitones lower, and
    // gives about 261.6 Hz.
    if (const std::optional<int> key = noteKey(text))
        return kConcertHertz * fromSemitones(*key - kConcertKey);
    const std::optional<double> number = asNumber(text);
    if (!number)
        fail(fmt::format("\"{}\" is neither a number nor a note", text));
    return *number;
}

std::optional<Curve> Line::curve(const std::string& key) const {
    // Noted before the lookup and in a mutable set, so reading options works on a const Line.
    // rejectUnusedOptions() compares against this set.
    m_asked.insert(key);
    const auto option = m_options.find(key);
    if (option == m_options.end())
        return std::nullopt;
    Curve result;
    // Commas separate the points: "0,-12" makes a curve of two.
    for (const std::string& point : split(option->second, ","))
        result.points.push_back(value(point));
    if (result.points.empty())
        fail(key + " has no value");
    return result;
}

Curve Line::requiredCurve(const std::string& key) const {
    std::optional<Curve> result = curve(key);
    if (!result)
        fail(fmt::format("\"{}\" needs {}=", m_kind, key));
    return std::move(*result);
}

double Line::number(const std::string& key, double fallback) const {
    const std::optional<Curve> values = curve(key);
    if (values && values->points.size() > 1)
        fail(key + " takes one value");
    // The fallback stands in for a missing option; one that is present but unreadable has already
    // failed in curve().
    return values ? values->points.front() : fallback;
}

void Line::rejectUnusedOptions() const {
    for (const auto& option : m_options) {
        if (!m_asked.contains(option.first))
            fail(option.first + "= means nothing here");
    }
}

void Line::fail(const std::string& problem) const {
    throw Fault(m_place, "{}", problem);
}

std::vector<Recipe> parseRecipes(const std::string& text, const std::string& file) {
    std::vector<Recipe> recipes;
    std::istringstream lines(text);
    std::string raw;
    // Blank and comment lines are counted too, so that a fault names the right line of the file.
    for (int number = 1; std::getline(lines, raw); ++number) {
        const std::string content = withoutComment(raw);
        const Line line(content, locate(file, number));
        if (line.kind().empty())
            continue;
        if (line.kind() == "sound")
            recipes.push_back({line, {}, {}});
        else if (recipes.empty())
            line.fail("a layer before the first \"sound\"");
        else
            recipes.back().layers.push_back(line);
        // A recipe exists here, because a layer before the first "sound" has thrown. The heading
        // goes into the text as well as the layers.
        recipes.back().text += content + '\n';
    }
    return recipes;
}

std::optional<int> noteKey(std::string_view note) {
    // The position of a letter is its semitone above C, with blanks for the black keys: C is 0, F
    // is 5, B is 11.
    constexpr std::string_view kOctave = "C D EF G A B";
    if (note.size() < 2 || note.back() < '0' || note.back() > '9')
        return std::nullopt;
    const std::size_t step = kOctave.find(note.front());
    const std::string_view accidental = note.substr(1, note.size() - 2);
    if (step == std::string_view::npos || !(accidental.empty() || accidental == "#" || accidental == "b"))
        return std::nullopt;
    // The 1 is added because key 0 lies an octave below C0. "F#4" gives 5 * 12 + 5 + 1 = 66, and
    // "Bb2" gives 3 * 12 + 11 - 1 = 46.
    const int natural = (note.back() - '0' + 1) * static_cast<int>(kOctave.size()) + static_cast<int>(step);
    return natural + (accidental == "#" ? 1 : accidental == "b" ? -1 : 0);
}

} // namespace bake::sound
