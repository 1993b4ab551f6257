// Texts by key, kept in an SQLite file. A write is on disk when the call returns, and any thread may call. Trouble is
// logged and never stops the game: a damaged file is set aside and a new one begun, and when no file can be had the
// texts live in memory for this run. Until open() is called, nothing is found and nothing is kept.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class LocalStorage {
public:
    static LocalStorage& shared();

    void open(const std::filesystem::path& file);

    std::optional<std::string> getItem(std::string_view key);
    void setItem(std::string_view key, std::string_view text);
    void removeItem(std::string_view key);

    // What `writes` writes reaches the disk together or not at all. One inside another is part of the outer.
    void transaction(const std::function<void()>& writes);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    struct Outcome {
        int code;
        std::optional<std::string> text; // Of the first row, if there is one.
    };

    int connect(const std::filesystem::path& file);
    Outcome run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    // The same as run(), but a failure is logged and spoils the transaction.
    std::optional<std::string> execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::recursive_mutex m_mutex;
    std::unique_ptr<sqlite3, Close> m_database;
    bool m_inTransaction = false;
    bool m_failed = false;
};

} // namespace engine
