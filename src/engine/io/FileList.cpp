/*
 * Hashes bytes and files, and reads the list of installed files from its text. parse() checks the
 * header and the closing hash before it takes any entry apart, and the first fault ends it with a
 * message and no list. listingOfFile() gives the same pair of size and hash for a file on disk, so
 * the two can be compared.
 */
#include "engine/io/FileList.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <charconv>
#include <memory>
#include <vector>

namespace engine::files {

namespace {

constexpr std::string_view kHeader = "brenova-files 1\n";
constexpr std::size_t kHashDigits = 16;

// The whole text must be the number: "12x" stops at the x and is refused, as are an empty text and
// a value too large for the type.
template <class Number>
bool readNumber(std::string_view text, Number& value, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The digits are checked first because from_chars would also take capitals and shorter numbers.
bool readHash(std::string_view text, std::uint64_t& hash) {
    return text.size() == kHashDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos &&
           readNumber(text, hash, 16);
}

// Owns the descriptor; a copy would close it twice.
class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace

std::uint64_t hashOf(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

std::optional<ListedFile> listingOfFile(const std::filesystem::path& path) {
    constexpr std::size_t kPieceBytes = 1 << 16;
    const OpenFile file(path);
    if (!file.isOpen())
        return std::nullopt;
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state(XXH3_createState(), XXH3_freeState);
    XXH3_64bits_reset(state.get());
    ListedFile listed;
    std::vector<char> piece(kPieceBytes);
    for (;;) {
        const ssize_t count = ::read(file.descriptor(), piece.data(), piece.size());
        // A signal interrupted the read before any data came, so it is tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        // Hashing piece by piece gives the same result as hashOf() on the whole content.
        XXH3_64bits_update(state.get(), piece.data(), static_cast<std::size_t>(count));
        listed.size += static_cast<std::size_t>(count);
    }
    listed.hash = XXH3_64bits_digest(state.get());
    return listed;
}

std::optional<FileList> FileList::parse(std::string_view text, std::string& fault) {
    if (!text.starts_with(kHeader)) {
        fault = "it does not begin as a list of files";
        return std::nullopt;
    }
    // The last line is the hash of all that comes before it.
    const std::size_t lastLine = text.ends_with('\n') ? text.rfind('\n', text.size() - 2) + 1 : std::string_view::npos;
    std::uint64_t sealed = 0;
    // A header alone, 16 bytes, gives lastLine 0 and is refused. Header, 16 digits and a newline
    // give lastLine 16, which is a valid list of no files.
    if (lastLine == std::string_view::npos || lastLine < kHeader.size() ||
        !readHash(text.substr(lastLine, text.size() - lastLine - 1), sealed) ||
        sealed != hashOf(text.substr(0, lastLine))) {
        fault = "its last line is not the hash of the lines before it";
        return std::nullopt;
    }

    FileList list;
    std::size_t lineNumber = 1;
    for (std::size_t at = kHeader.size(); at < lastLine; ++lineNumber) {
        // A newline is found each time, because the text before lastLine ends with one.
        const std::size_t end = text.find('\n', at);
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // HASH SIZE PATH; a path may hold spaces, so it comes last.
        const std::size_t sizeAt = kHashDigits + 1, sizeEnd = line.find(' ', sizeAt);
        ListedFile file;
        // For "HASH 120 a b.png" sizeAt is 17, sizeEnd 20, and the path starts at 21. The length
        // test must come first, as the indexing and substr after it rely on it. The emplace comes
        // last and fails on a path already listed.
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
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

} // namespace engine::files
