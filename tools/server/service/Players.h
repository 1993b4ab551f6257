// The players that the server knows, with their names and total scores, in an SQLite file. One thread at a time may use
// it. Every operation throws std::runtime_error when the database fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

class Players {
public:
    using Id = std::uint32_t;

    struct Entry {
        Id id;
        std::string name;
        std::uint32_t score;
    };

    // Makes the file and its folder if need be.
    explicit Players(const std::filesystem::path& file);

    Id add();
    bool has(Id id) const;

    // Neither does anything for an unknown id.
    void setName(Id id, std::string_view name);
    void setScore(Id id, std::uint32_t score);

    // The best of those who have a name. Of equals, the older player comes first.
    std::vector<Entry> best(int count) const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

} // namespace server
