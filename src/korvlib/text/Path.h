// Splits a file's path at its last slash or backslash and at its last dot. The first character never counts as either.
#pragma once

#include <string>
#include <string_view>

namespace Korvlib {

class Path {
public:
    // Joined, they give the path again: "img/", "bg" and ".png".
    struct Pieces {
        std::string folder;
        std::string base;
        std::string extension;
    };

    static Pieces splitFileName(std::string_view path);

    static std::string getFolderName(std::string_view path) { return splitFileName(path).folder; }
    static std::string getFileBaseName(std::string_view path) { return splitFileName(path).base; }
    static std::string getFileExtension(std::string_view path) { return splitFileName(path).extension; }
};

} // namespace Korvlib
