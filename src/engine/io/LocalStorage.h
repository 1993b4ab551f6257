// Texts by key, kept in an SQLite file, for any thread. Trouble is logged, naming the file, and never stops the game,
// nor loses what was written:
// - A file that is not a sound save (damaged, or its table of another form) is set aside and a new one begun. One that
//   can be read but not written is set aside too, and its texts go on in the new one. When no file can be had, or one
//   cannot be set aside, what is written is kept for this run.
// - A write that fails (a full disk, an I/O error) is kept in memory, read back from there, and written with the next
//   write, or as the storage closes; the handler is told once in a run that one failed.
// Otherwise a write is on disk when the call returns. Until open() is called, nothing is found and nothing is kept.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

class LocalStorage {
public:
    // Called once in a run: on the thread that wrote, as the first write fails, or as it is set if one has failed
    // before. Outside the storage's lock, so it may use the storage.
    using WriteFailedHandler = std::function<void(const std::filesystem::path& file)>;

    static LocalStorage& shared();

    LocalStorage() = default;
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;
    ~LocalStorage(); // Writes what was kept.

    // What is kept is written to the file open until now, if it can be, and otherwise goes on to the new one.
    void open(const std::filesystem::path& file);

    void setWriteFailedHandler(WriteFailedHandler handler);

    std::optional<std::string> getItem(std::string_view key);
    void setItem(std::string_view key, std::string_view text);
    void removeItem(std::string_view key);

    // What `writes` writes reaches the disk together or not at all, and, kept, is written together later. One inside
    // another is part of the outer; one that throws writes nothing.
    void transaction(const std::function<void()>& writes);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    // Key to text; no text is a key removed.
    using Writes = std::map<std::string, std::optional<std::string>, std::less<>>;

    enum class Fitness { Sound, Damaged, OtherForm, Unwritable, Unopened };

    struct Outcome {
        int code;
        std::optional<std::string> text; // Of the first row, if there is one.
    };

    static std::string describe(Fitness fitness, int code);

    // Each gives the SQLite code that tells why, in `code`.
    Fitness connect(const std::filesystem::path& file, int& code);
    Fitness writability(int& code);
    void carryOver(const std::filesystem::path& aside);
    Outcome run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    void write(std::string_view key, std::optional<std::string> text);
    // Adds `writes` after what was kept, and writes them all as one.
    void store(Writes writes);
    int writeAll(const Writes& writes);
    int writeOne(const std::string& key, const std::optional<std::string>& text);
    void tellOnce();

    std::recursive_mutex m_mutex;
    std::unique_ptr<sqlite3, Close> m_database;
    std::filesystem::path m_file;
    bool m_opened = false;
    Writes m_kept;   // Written, and not yet on disk.
    Writes m_staged; // By the transaction under way.
    bool m_inTransaction = false;
    bool m_failing = false;   // Since the warning that the kept writes are written will clear.
    bool m_unwritten = false; // A write has failed in this run.
    bool m_told = false;
    WriteFailedHandler m_onWriteFailed;
};

} // namespace engine
