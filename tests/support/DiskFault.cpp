#include "support/DiskFault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace test {

namespace fs = std::filesystem;

namespace {

struct Fault {
    fs::path file;
    DiskFault::Kind kind;
    std::uintmax_t inode = 0; // Of the file that cannot be written.
    bool full = true;
};

// SQLite calls the hook with no state of its own, so the one fault that lasts, and the connections that it holds
// back, live here.
std::mutex& faultMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Fault>& fault() {
    static std::optional<Fault> current;
    return current;
}

std::set<sqlite3*>& heldBack() {
    static std::set<sqlite3*> connections;
    return connections;
}

std::uintmax_t inodeOf(const fs::path& file) {
    struct stat facts {};
    return ::stat(file.c_str(), &facts) == 0 ? facts.st_ino : 0;
}

void release(void* connection) {
    const std::lock_guard lock(faultMutex());
    heldBack().erase(static_cast<sqlite3*>(connection));
}

void noCall(sqlite3_context*, int, sqlite3_value**) {}

int pageCount(sqlite3* connection) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA page_count", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    return count;
}

int onOpen(sqlite3* connection, char**, const sqlite3_api_routines*) {
    const std::lock_guard lock(faultMutex());
    const char* name = sqlite3_db_filename(connection, "main");
    if (!fault() || !name || fs::weakly_canonical(name) != fault()->file)
        return SQLITE_OK;
    if (fault()->kind == DiskFault::Kind::ReadOnly) {
        if (inodeOf(name) == fault()->inode)
            sqlite3_exec(connection, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
    if (!fault()->full)
        return SQLITE_OK;
    const std::string limit = "PRAGMA max_page_count = " + std::to_string(pageCount(connection));
    sqlite3_exec(connection, limit.c_str(), nullptr, nullptr, nullptr);
    // A function whose end tells when the connection closes.
    sqlite3_create_function_v2(connection, "held_back", 0, SQLITE_UTF8, connection, noCall, nullptr, nullptr, release);
    heldBack().insert(connection);
    return SQLITE_OK;
}

const auto kHook = reinterpret_cast<void (*)()>(onOpen);

} // namespace

DiskFault::DiskFault(fs::path file, Kind kind) {
    const std::lock_guard lock(faultMutex());
    fault() = Fault{fs::weakly_canonical(file), kind};
    fault()->inode = inodeOf(fault()->file);
    EXPECT_TRUE(kind == Kind::Full || fault()->inode != 0) << "a file to hold back must be there: " << file;
    sqlite3_auto_extension(kHook);
}

DiskFault::~DiskFault() {
    makeRoom();
    const std::lock_guard lock(faultMutex());
    sqlite3_cancel_auto_extension(kHook);
    fault().reset();
}

// SQLite takes a connection's lock before the hooks take this one, so this one is let go of first.
void DiskFault::makeRoom() {
    std::set<sqlite3*> connections;
    {
        const std::lock_guard lock(faultMutex());
        fault()->full = false;
        connections = heldBack();
    }
    for (sqlite3* connection : connections)
        sqlite3_exec(connection, "PRAGMA max_page_count = 1073741823", nullptr, nullptr, nullptr);
}

} // namespace test
