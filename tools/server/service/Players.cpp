#include "server/service/Players.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {

namespace {

// A prepared statement with its parameters bound, in order.
class Statement {
public:
    Statement(sqlite3* database, const char* sql, const auto&... parameters) : m_database(database) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        m_statement.reset(statement);
        (bind(parameters), ...);
    }

    // Runs it on, and answers whether that gave a row.
    bool step() {
        const int result = sqlite3_step(m_statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            check(result);
        return result == SQLITE_ROW;
    }

    std::uint32_t number(int column) const {
        return static_cast<std::uint32_t>(sqlite3_column_int64(m_statement.get(), column));
    }

    std::string text(int column) const {
        return reinterpret_cast<const char*>(sqlite3_column_text(m_statement.get(), column));
    }

private:
    void bind(std::int64_t number) { check(sqlite3_bind_int64(m_statement.get(), ++m_bound, number)); }

    // The caller's text outlives the statement.
    void bind(std::string_view text) {
        check(sqlite3_bind_text(m_statement.get(), ++m_bound, text.data(), static_cast<int>(text.size()), nullptr));
    }

    void check(int result) const {
        if (result != SQLITE_OK)
            throw std::runtime_error(fmt::format("The players' database failed: {}", sqlite3_errmsg(m_database)));
    }

    sqlite3* m_database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement{nullptr, sqlite3_finalize};
    int m_bound = 0;
};

} // namespace

Players::Players(const std::filesystem::path& file) : m_database(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    m_database.reset(database);
    if (result != SQLITE_OK)
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));

    constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "name TEXT, score INTEGER NOT NULL DEFAULT 0)";
    Statement(database, kSchema).step();
}

Players::Id Players::add() {
    Statement(m_database.get(), "INSERT INTO players DEFAULT VALUES").step();
    return static_cast<Id>(sqlite3_last_insert_rowid(m_database.get()));
}

bool Players::has(Id id) const {
    return Statement(m_database.get(), "SELECT 1 FROM players WHERE id = ?", id).step();
}

void Players::setName(Id id, std::string_view name) {
    Statement(m_database.get(), "UPDATE players SET name = ? WHERE id = ?", name, id).step();
}

void Players::setScore(Id id, std::uint32_t score) {
    Statement(m_database.get(), "UPDATE players SET score = ? WHERE id = ?", score, id).step();
}

std::vector<Players::Entry> Players::best(int count) const {
    Statement rows(m_database.get(),
                   "SELECT id, name, score FROM players WHERE name IS NOT NULL ORDER BY score DESC, id LIMIT ?", count);
    std::vector<Entry> entries;
    while (rows.step())
        entries.push_back({rows.number(0), rows.text(1), rows.number(2)});
    return entries;
}

} // namespace server
