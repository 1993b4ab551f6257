/*
 * Keeps texts by key in one SQLite table, and holds in memory what the file would not take. open()
 * judges the file's fitness, and sets aside one that cannot serve to begin another. A write passes
 * through write() to store(), which writes it at once or adds it to m_kept; each later store()
 * tries all of m_kept again. Inside transaction() the writes gather in m_staged first, so
 * getItem() looks there, then in m_kept, then in the file. A removal takes the same path as an
 * empty optional.
 */
#include "engine/io/LocalStorage.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

// How long a statement retries against another connection's lock before it gives SQLITE_BUSY. The
// calling thread waits meanwhile.
constexpr int kLockWaitMilliseconds = 2000;

// The table as this storage makes it: each column's name, declared type and place in the primary key.
constexpr const char* kFormQuery = "SELECT group_concat(name || ' ' || upper(type) || ' ' || pk, ',') FROM "
                                   "(SELECT name, type, pk FROM pragma_table_info('data') ORDER BY cid)";
// Has to change together with the CREATE TABLE in connect(). A table whose value column is a BLOB
// reads "key TEXT 1,value BLOB 0", does not match, and is set aside.
constexpr const char* kForm = "key TEXT 1,value TEXT 0";

// SQLITE_ERROR is what a sound database gives when its table lacks a column.
bool meansDamage(int code) {
    // Other codes, such as SQLITE_BUSY, say nothing against the content: connect() then reports
    // Unopened, and open() leaves the file where it is.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

// Its journal goes with it: one left behind would be played back into the new file.
std::optional<fs::path> setAside(const fs::path& file, std::string_view why) {
    std::error_code error;
    fs::path aside;
    // Counts up to a free name, so that an earlier file is not overwritten: "save.damaged-1", then
    // "save.damaged-2". The database has to be closed before the rename.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}.{}-{}", file.string(), why, number);
    fs::rename(file, aside, error);
    if (error)
        return std::nullopt;
    // Under the new name plus "-journal", SQLite still finds it when carryOver() attaches the
    // file.
    if (const fs::path journal = file.string() + "-journal"; fs::exists(journal, error))
        fs::rename(journal, aside.string() + "-journal", error);
    return aside;
}

} // namespace

std::string LocalStorage::describe(Fitness fitness, int code) {
    switch (fitness) {
    case Fitness::Damaged: return "it is damaged";
    case Fitness::OtherForm: return "its table is of another form";
    case Fitness::Unwritable: return fmt::format("it cannot be written ({})", sqlite3_errstr(code));
    default: return sqlite3_errstr(code);
    }
}

LocalStorage& LocalStorage::shared() {
    return singleton<LocalStorage>();
}

void LocalStorage::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

LocalStorage::~LocalStorage() {
    const std::lock_guard lock(m_mutex);
    if (m_kept.empty() || !m_database) // Without a file, the log said so as it opened.
        return;
    // The last attempt: m_kept lives only in memory and ends with this object.
    if (const int code = writeAll(m_kept); code != SQLITE_OK)
        log::warning("{}: {}; texts that could not be written are lost ({})", m_file.string(), sqlite3_errstr(code),
                     m_kept.size());
    else
        log::info("{}: what could not be written before is written", m_file.string());
}

// A file that is not a sound save is set aside; one that could be read goes on in the new one.
void LocalStorage::open(const fs::path& file) {
    const std::lock_guard lock(m_mutex);
    // What an earlier file still owes is written before the connection changes. If that fails, it
    // stays in m_kept and goes to the new file with the next store().
    if (m_database && writeAll(m_kept) == SQLITE_OK)
        m_kept.clear();
    m_file = file;
    m_opened = true;
    m_failing = false;

    int code = SQLITE_OK;
    Fitness fitness = connect(file, code);
    if (fitness == Fitness::Damaged || fitness == Fitness::OtherForm || fitness == Fitness::Unwritable) {
        const bool readable = fitness == Fitness::Unwritable;
        // Worded now, since the second connect() overwrites the code.
        const std::string why = describe(fitness, code);
        m_database.reset();
        if (const std::optional<fs::path> aside = setAside(file, readable ? "unwritable" : "damaged")) {
            log::warning("{}: {}; it is kept as {}, and a new one begun{}", file.string(), why,
                         aside->filename().string(), readable ? " with its texts" : "");
            fitness = connect(file, code);
            if (fitness == Fitness::Sound && readable)
                carryOver(*aside);
        } else if (readable) {
            connect(file, code);
            log::warning("{}: {}, nor set aside; it is read, and what is saved is kept for this run only",
                         file.string(), why);
            // The reason is logged already, so the first failed store() does not log again.
            m_failing = true;
            return;
        }
    }
    if (fitness != Fitness::Sound) {
        log::warning("{}: {}; what is saved is kept for this run only", file.string(), describe(fitness, code));
        m_database.reset();
        m_failing = true;
    }
}

void LocalStorage::setWriteFailedHandler(WriteFailedHandler handler) {
    {
        const std::lock_guard lock(m_mutex);
        m_onWriteFailed = std::move(handler);
    }
    tellOnce();
}

LocalStorage::Fitness LocalStorage::connect(const fs::path& file, int& code) {
    sqlite3* database = nullptr;
    code = sqlite3_open(file.c_str(), &database);
    // SQLite can hand out a connection even when opening fails, and it has to be closed all the
    // same, so it is owned before the code is looked at.
    m_database.reset(database);
    if (code != SQLITE_OK)
        return Fitness::Unopened;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);

    // A sound file answers with the single row "ok". A check that runs but reports something else
    // has the code SQLITE_OK, which is turned into SQLITE_CORRUPT.
    if (const Outcome check = run("PRAGMA quick_check"); check.text != "ok") {
        code = check.code == SQLITE_OK ? SQLITE_CORRUPT : check.code;
        return meansDamage(code) ? Fitness::Damaged : Fitness::Unopened;
    }
    code = sqlite3_exec(database,
                        "PRAGMA synchronous = FULL;"
                        "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY, value TEXT)",
                        nullptr, nullptr, nullptr);
    if (code == SQLITE_READONLY)
        return Fitness::Unwritable;
    if (code != SQLITE_OK)
        return meansDamage(code) ? Fitness::Damaged : Fitness::Unopened;
    // IF NOT EXISTS accepts an existing table whatever its columns, so the form is compared
    // separately.
    if (run(kFormQuery).text != kForm) {
        code = SQLITE_ERROR;
        return Fitness::OtherForm;
    }
    return writability(code);
}

// A file that is only locked for a while is sound: its writes are kept until the lock goes.
LocalStorage::Fitness LocalStorage::writability(int& code) {
    // SQLite may open a file read-only when it cannot be written, and reads then work as usual, so
    // this has to be asked. BEGIN IMMEDIATE takes the write lock without changing anything, and
    // ROLLBACK gives it back.
    code = sqlite3_db_readonly(m_database.get(), "main") == 1 ? SQLITE_READONLY : run("BEGIN IMMEDIATE").code;
    if (code == SQLITE_OK)
        run("ROLLBACK");
    if (code == SQLITE_READONLY)
        return Fitness::Unwritable;
    code = SQLITE_OK;
    return Fitness::Sound;
}

void LocalStorage::carryOver(const fs::path& aside) {
    Outcome outcome = run("ATTACH ?1 AS aside", {aside.string()});
    if (outcome.code == SQLITE_OK) {
        outcome = run("INSERT OR REPLACE INTO main.data SELECT key, value FROM aside.data");
        // The result is not stored in outcome, which still has to tell whether the copy succeeded.
        run("DETACH aside");
    }
    if (outcome.code != SQLITE_OK)
        log::warning("{}: {}; its texts stay in {} only", m_file.string(), sqlite3_errstr(outcome.code),
                     aside.filename().string());
}

std::optional<std::string> LocalStorage::getItem(std::string_view key) {
    const std::lock_guard lock(m_mutex);
    if (const auto staged = m_staged.find(key); staged != m_staged.end())
        return staged->second;
    // An entry that holds no text is a removal not yet written; it hides the text that the file
    // still has.
    if (const auto kept = m_kept.find(key); kept != m_kept.end())
        return kept->second;
    if (!m_database)
        return std::nullopt;
    Outcome outcome = run("SELECT value FROM data WHERE key = ?1", {key});
    if (outcome.code != SQLITE_OK)
        log::warning("{}: {}", m_file.string(), sqlite3_errstr(outcome.code));
    return std::move(outcome.text);
}

void LocalStorage::setItem(std::string_view key, std::string_view text) {
    write(key, std::string(text));
}

void LocalStorage::removeItem(std::string_view key) {
    write(key, std::nullopt);
}

// The lock is held while writes() runs, and setItem() and getItem() lock again on the same thread,
// so m_mutex has to be recursive. Other threads wait until the end. A nested call joins the outer
// transaction. An exception that leaves the outer one drops all that was staged.
void LocalStorage::transaction(const std::function<void()>& writes) {
    std::unique_lock lock(m_mutex);
    if (m_inTransaction)
        return writes();

    m_inTransaction = true;
    try {
        writes();
    } catch (...) {
        m_inTransaction = false;
        m_staged.clear();
        throw;
    }
    m_inTransaction = false;
    store(std::exchange(m_staged, {}));
    lock.unlock();
    tellOnce();
}

void LocalStorage::write(std::string_view key, std::optional<std::string> text) {
    std::unique_lock lock(m_mutex);
    // Before open() there is no file to write for, and the text is dropped.
    if (!m_opened)
        return;
    if (m_inTransaction) {
        m_staged.insert_or_assign(std::string(key), std::move(text));
        return;
    }
    Writes writes;
    writes.emplace(key, std::move(text));
    store(std::move(writes));
    lock.unlock();
    tellOnce();
}

void LocalStorage::store(Writes writes) {
    int code = SQLITE_OK;
    if (m_kept.empty()) {
        code = writeAll(writes);
        if (code == SQLITE_OK)
            return;
        m_kept = std::move(writes);
    } else {
        // The newer text wins for each key, and old and new are written together. With a=1 kept,
        // storing a=2 and b=3 leaves a=2 and b=3 to be written in one go.
        for (auto& [key, text] : writes)
            m_kept.insert_or_assign(key, std::move(text));
        code = writeAll(m_kept);
        if (code == SQLITE_OK) {
            m_kept.clear();
            m_failing = false;
            log::info("{}: what could not be written before is written", m_file.string());
            return;
        }
    }
    if (!std::exchange(m_failing, true))
        log::warning("{}: {}; what is not written is kept, and written when it can be", m_file.string(),
                     sqlite3_errstr(code));
    m_unwritten = true;
}

int LocalStorage::writeAll(const Writes& writes) {
    if (writes.empty())
        return SQLITE_OK;
    // An error rather than success, so that store() keeps the texts in memory.
    if (!m_database)
        return SQLITE_CANTOPEN;
    // SQLite makes a lone statement a transaction of its own.
    if (writes.size() == 1)
        return writeOne(writes.begin()->first, writes.begin()->second);

    int code = run("BEGIN IMMEDIATE").code;
    for (auto write = writes.begin(); code == SQLITE_OK && write != writes.end(); ++write)
        code = writeOne(write->first, write->second);
    if (code == SQLITE_OK)
        code = run("COMMIT").code;
    // After some errors, such as a full disk, SQLite may have rolled back by itself, and
    // autocommit is on again. It is also on when BEGIN failed. Only a transaction that is still
    // open needs the ROLLBACK.
    if (code != SQLITE_OK && !sqlite3_get_autocommit(m_database.get()))
        run("ROLLBACK");
    return code;
}

// A text that is already there costs no wait for the disk.
int LocalStorage::writeOne(const std::string& key, const std::optional<std::string>& text) {
    if (!text)
        return run("DELETE FROM data WHERE key = ?1", {key}).code;
    // IS NOT, unlike <>, also holds when the stored value is NULL, so a NULL is replaced too.
    return run("INSERT INTO data VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2 WHERE value IS NOT ?2",
               {key, *text})
        .code;
}

// Calls the handler once at most, whichever comes first, the failure or the handler. It is copied
// under the lock and called after this function's lock is released; callers release theirs first
// as well.
void LocalStorage::tellOnce() {
    WriteFailedHandler handler;
    fs::path file;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_unwritten || m_told || !m_onWriteFailed)
            return;
        m_told = true;
        handler = m_onWriteFailed;
        file = m_file;
    }
    handler(file);
}

// Runs a single statement for one step and gives the first column of its first row, if there is
// one; further rows are dropped. Needs an open m_database. The parameters are bound without a
// copy, and so have to outlive the call.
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
    // NULL gives no text, whereas an empty text gives an empty string.
    if (!text)
        return {SQLITE_OK};
    // Copied before the finalizer runs, which frees SQLite's own bytes.
    return {SQLITE_OK, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)))};
}

} // namespace engine
