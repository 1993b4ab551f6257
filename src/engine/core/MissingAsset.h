// What a load throws when a file that it cannot do without is missing or damaged, of any kind: a layout, a picture, a
// sheet or its frame, a texture, a font, particles, an armature, a property list, a file's bytes. Whoever shows the
// thing that needed it lets that thing go unshown (a scene's preparation, a pop-up factory, a table's cell) and
// report()s it. A load that may give nothing instead says so in its name ("IfPresent", "find"). A reader that finds a
// value the game cannot use throws BadEntry, which knows the place in the file but not the file; readChecked, the one
// place that knows both, turns it into the MissingAsset that names the file with the reader's own detail.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class MissingAsset : public std::runtime_error {
public:
    // `file` is the one that is missing or damaged; `detail`, if any, says what was wrong with it.
    explicit MissingAsset(std::string_view file, std::string_view detail = {});

    const std::string& file() const { return m_file; }
    // What was wrong with the file; empty when it is only missing.
    const std::string& detail() const { return m_detail; }

    // The same refusal, saying where the file was named: a sheet's texture, a font's page, a line of a layout.
    MissingAsset namedIn(std::string_view where) const;

    // Logs, as an error, that `what` is not shown for want of the file: the one line that every catcher of a screen
    // writes. Each screen refused is told, a second one for the same file as well.
    void report(std::string_view what) const;

    // The same line for a part that its screen is whole without (a table's cell, a group's picture loaded ahead),
    // unless the file has been told already in this run: what needs it again is refused without a word.
    void reportOnce(std::string_view what) const;

private:
    std::string m_file;
    std::string m_detail;
};

// A value that a well-formed file holds but the game cannot use: a number out of its range or no number at all, a list
// with nothing to choose from. What it says starts with the place in the file, as "waves[3].delay".
class BadEntry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether `file` has not been told missing or damaged in this run yet, by a report of either kind or by an earlier
// call; from any thread. A lower layer that names a file in a line of its own writes it only then, so that one damaged
// file is told once, however often it is looked for.
bool isFirstTelling(std::string_view file);

// Logs, as an error, that the part of `file` which `bad` describes cannot be used and is left out, where the rest is
// whole without it: "FILE: DETAIL; WHAT is left out".
void reportLeftOut(std::string_view file, const BadEntry& bad, std::string_view what = "it");

// For a reader that may leave out several parts of one file: told in one line as it goes, the first fault and how many
// more there were ("FILE: DETAIL; WHAT is left out, and N more like it"), so that one damaged file is told once.
class LeftOutParts {
public:
    explicit LeftOutParts(std::string_view file, std::string_view what = "it");
    LeftOutParts(const LeftOutParts&) = delete;
    LeftOutParts& operator=(const LeftOutParts&) = delete;
    ~LeftOutParts();

    void add(const BadEntry& bad);

private:
    std::string m_file;
    std::string m_what;
    std::optional<BadEntry> m_first;
    int m_more = 0;
};

// Gives what `read`, the reader of `file`, gives; a BadEntry that it throws becomes the MissingAsset that names `file`,
// and a MissingAsset goes through as it is. For what the file cannot be used without, the reader neither logs nor
// catches its own BadEntry: the catcher of the MissingAsset writes the one line. An entry that the rest is whole
// without, the reader catches and leaves out, naming it in the log.
template <class Read>
decltype(auto) readChecked(std::string_view file, Read&& read) {
    try {
        return std::forward<Read>(read)();
    } catch (const BadEntry& bad) {
        throw MissingAsset(file, bad.what());
    }
}

} // namespace engine
