// What a load throws when a file that it cannot do without is missing or damaged, of any kind: a layout, a picture, a
// sheet or its frame, a texture, a font, particles, an armature, a property list, a file's bytes. Whoever shows the
// thing that needed it lets that thing go unshown (a scene's preparation, a pop-up factory, a table's cell) and
// report()s it. A load that may give nothing instead says so in its name ("IfPresent", "find").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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

    // Logs, as an error, that `what` is not shown for want of the file: the one line that every catcher writes.
    void report(std::string_view what) const;

private:
    std::string m_file;
    std::string m_detail;
};

} // namespace engine
