#include "engine/io/FileList.h"

#include <fmt/format.h>
#include <xxhash.h>

#include <charconv>

namespace engine::files {

namespace {

constexpr std::string_view kHeader = "brenova-files 1\n";
constexpr std::size_t kHashDigits = 16;

template <class Number>
bool readNumber(std::string_view text, Number& value, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool readHash(std::string_view text, std::uint64_t& hash) {
    return text.size() == kHashDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos &&
           readNumber(text, hash, 16);
}

} // namespace

std::uint64_t hashOf(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

std::optional<FileList> FileList::parse(std::string_view text, std::string& fault) {
    if (!text.starts_with(kHeader)) {
        fault = "it does not begin as a list of files";
        return std::nullopt;
    }
    // The last line is the hash of all that comes before it.
    const std::size_t lastLine = text.ends_with('\n') ? text.rfind('\n', text.size() - 2) + 1 : std::string_view::npos;
    std::uint64_t sealed = 0;
    if (lastLine == std::string_view::npos || lastLine < kHeader.size() ||
        !readHash(text.substr(lastLine, text.size() - lastLine - 1), sealed) ||
        sealed != hashOf(text.substr(0, lastLine))) {
        fault = "its last line is not the hash of the lines before it";
        return std::nullopt;
    }

    FileList list;
    std::size_t lineNumber = 1;
    for (std::size_t at = kHeader.size(); at < lastLine; ++lineNumber) {
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // HASH SIZE PATH; a path may hold spaces, so it comes last.
        const std::size_t sizeAt = kHashDigits + 1, sizeEnd = line.find(' ', sizeAt);
        ListedFile file;
        if (line.size() <= sizeAt || line[kHashDigits] != ' ' || sizeEnd == std::string_view::npos ||
            !readHash(line.substr(0, kHashDigits), file.hash) ||
            !readNumber(line.substr(sizeAt, sizeEnd - sizeAt), file.size, 10) || sizeEnd + 1 >= line.size() ||
            !list.m_files.emplace(line.substr(sizeEnd + 1), file).second) {
            fault = fmt::format("line {} is not HASH SIZE PATH of a file not named before", lineNumber + 1);
            return std::nullopt;
        }
    }
    return list;
}

const ListedFile* FileList::find(std::string_view path) const {
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

} // namespace engine::files
