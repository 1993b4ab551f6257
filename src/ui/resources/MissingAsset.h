// What a screen throws when a file that it cannot do without is missing or damaged: a layout, a picture, a sheet's
// frame. The screen then does not open. The few places that every screen goes through catch it (a scene's
// preparation, the pop-up and widget factories, a stage's build), log an error that names the file, and the game goes
// on where it was. Faults in our own code still go to the error hook.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
struct SpriteFrame;
}

namespace UI {

class MissingAsset : public std::runtime_error {
public:
    explicit MissingAsset(std::string_view file);

    const std::string& file() const { return m_file; }

private:
    std::string m_file;
};

// What was made from `file`; throws MissingAsset when it is null.
template <class T>
T& required(T* made, std::string_view file) {
    if (!made)
        throw MissingAsset(file);
    return *made;
}

// A frame of a loaded sheet, or a picture file; throws MissingAsset when it is neither.
engine::SpriteFrame& requiredFrame(std::string_view name);

// The same check for a picture that a screen shows only later, if at all: throws MissingAsset when it is neither, and
// leaves a picture file to be loaded when it is shown.
void requirePicture(std::string_view name);

// Logs that `screen` does not open for want of the file.
void reportMissing(std::string_view screen, const MissingAsset& missing);

// Makes a pop-up or a widget. Null, with the file named in the log, when one of its files is missing.
template <class Make>
auto createOrNull(std::string_view what, Make make) -> decltype(&make()) {
    try {
        return &make();
    } catch (const MissingAsset& missing) {
        reportMissing(what, missing);
        return nullptr;
    }
}

} // namespace UI
