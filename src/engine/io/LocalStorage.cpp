#include "engine/io/LocalStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <sqlite3.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kLockWaitMilliseconds = 2000;

// SQLITE_ERROR is what a sound database with a table of another shape gives.
bool meansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

bool setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    fs::rename(file, aside, error);
    if (!error)
        log::warning("{} is damaged; it is kept as {}, and a new one begun", file.string(), aside.filename().string());
    return !error;
}

} // namespace

LocalStorage& LocalStorage::shared() {
    return singleton<LocalStorage>();
}

void LocalStorage::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void LocalStorage::open(const fs::path& file) {
    const std::lock_guard lock(m_mutex);
    int code = connect(file);
    if (meansDamage(code)) {
        m_database.reset();
        if (setAside(file))
            code = connect(file);
    }
    if (code != SQLITE_OK) {
        log::warning("{}: {}; nothing will be saved", file.string(), sqlite3_errstr(code));
        connect(":memory:");
    }
}

int LocalStorage::connect(const fs::path& file) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(file.c_str(), &database);
    m_database.reset(database);
    if (code != SQLITE_OK)
        return code;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    const Outcome check = run("PRAGMA quick_check");
    if (check.text != "ok")
        return check.code == SQLITE_OK ? SQLITE_CORRUPT : check.code;
    return sqlite3_exec(database,
                        "PRAGMA synchronous = FULL;"
                        "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY, value TEXT);"
                        "SELECT key, value FROM data LIMIT 1",
                        nullptr, nullptr, nullptr);
}

std::optional<std::string> LocalStorage::getItem(std::string_view key) {
    return execute("SELECT value FROM data WHERE key = ?1", {key});
}

// A text that is already there costs no wait for the disk.
void LocalStorage::setItem(std::string_view key, std::string_view text) {
    execute("INSERT INTO data VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2 WHERE value IS NOT ?2",
            {key, text});
}

void LocalStorage::removeItem(std::string_view key) {
    execute("DELETE FROM data WHERE key = ?1", {key});
}

void LocalStorage::transaction(const std::function<void()>& writes) {
    const std::lock_guard lock(m_mutex);
    if (m_inTransaction)
        return writes();

    const auto end = [this] {
        execute("COMMIT");
        if (m_failed)
            run("ROLLBACK");
        m_inTransaction = false;
    };
    m_inTransaction = true;
    m_failed = false;
    execute("BEGIN IMMEDIATE");
    try {
        writes();
    } catch (...) {
        m_failed = true;
        end();
        throw;
    }
    end();
}

std::optional<std::string> LocalStorage::execute(const char* sql, std::initializer_list<std::string_view> parameters) {
    const std::lock_guard lock(m_mutex);
    if (!m_database || (m_inTransaction && m_failed))
        return std::nullopt;
    Outcome outcome = run(sql, parameters);
    if (outcome.code != SQLITE_OK) {
        log::warning("local storage: {}", sqlite3_errstr(outcome.code));
        m_failed = true;
    }
    return std::move(outcome.text);
}

LocalStorage::Outcome LocalStorage::run(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (const int code = sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr); code != SQLITE_OK)
        return {code};
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    for (const std::string_view parameter : parameters) {
        const char* bytes = parameter.empty() ? "" : parameter.data(); // A null pointer would bind NULL.
        sqlite3_bind_text64(statement, ++position, bytes, parameter.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW)
        return {code == SQLITE_DONE ? SQLITE_OK : code};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (!text)
        return {SQLITE_OK};
    return {SQLITE_OK, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)))};
}

} // namespace engine
