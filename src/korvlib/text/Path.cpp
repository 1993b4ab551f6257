/*
 * Takes the extension off first, and then cuts what is left into folder and base.
 */
#include "korvlib/text/Path.h"

namespace Korvlib {

Path::Pieces Path::splitFileName(std::string_view path) {
    const auto counts = [](std::size_t position) { return position != std::string_view::npos && position != 0; };

    const std::size_t dot = path.rfind('.');
    const std::string_view stem = counts(dot) ? path.substr(0, dot) : path;
    const std::size_t separator = stem.find_last_of("/\\");
    // For "img/bg.png" the dot is at 6 and the slash at 3, so the base starts at 4.
    const std::size_t baseStart = counts(separator) ? separator + 1 : 0;
    return {std::string(stem.substr(0, baseStart)), std::string(stem.substr(baseStart)),
            std::string(path.substr(stem.size()))};
}

} // namespace Korvlib
