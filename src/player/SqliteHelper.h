// The save: typed values by key, kept as texts in "data.db" in the data folder. A value that is missing, empty or
// unreadable reads as the caller's default. A write that fails is kept and read back for the run, and written when the
// disk takes it again (engine::LocalStorage), so callers need not look. The "User" operations keep their own
// value for each player id, as it is at the moment of the call.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class LocalStorage;
}

namespace Utils {

class SqliteHelper {
public:
    using Key = std::string_view;

    static SqliteHelper& shareSqliteHelper();

    SqliteHelper();

    // The stored form of a per-user key, for the current player or for a given one.
    static std::string parseKey(Key key);
    static std::string parseKey(std::uint32_t uid, Key key);

    int getInt(Key key, int fallback = 0) const { return static_cast<int>(getNumber(key, fallback)); }
    std::uint32_t getUint(Key key, std::uint32_t fallback = 0) const {
        return static_cast<std::uint32_t>(getNumber(key, fallback));
    }
    std::int32_t getLong(Key key) const { return getInt(key); }
    bool getBool(Key key, bool fallback = false) const { return getInt(key, fallback) != 0; }
    std::optional<std::string> getString(Key key) const;

    void setInt(Key key, int value) { setString(key, std::to_string(value)); }
    void setUint(Key key, std::uint32_t value) { setString(key, std::to_string(value)); }
    void setLong(Key key, std::int32_t value) { setInt(key, value); }
    void setBool(Key key, bool value) { setInt(key, value); }
    void setString(Key key, std::string_view text);

    // These give the new value, which wraps round.
    int incrInt(Key key, int change);
    std::uint32_t incrUint(Key key, std::uint32_t change);
    std::int32_t incrLong(Key key, std::int32_t change) { return incrInt(key, change); }

    void remove(Key key);

    // What `writes` writes is saved together or not at all.
    void transaction(const std::function<void()>& writes);

    int getUserInt(Key key, int fallback = 0) const { return getInt(parseKey(key), fallback); }
    std::uint32_t getUserUint(Key key, std::uint32_t fallback = 0) const { return getUint(parseKey(key), fallback); }
    std::int32_t getUserLong(Key key) const { return getLong(parseKey(key)); }
    bool getUserBool(Key key, bool fallback = false) const { return getBool(parseKey(key), fallback); }
    std::optional<std::string> getUserString(Key key) const { return getString(parseKey(key)); }

    void setUserInt(Key key, int value) { setInt(parseKey(key), value); }
    void setUserUint(Key key, std::uint32_t value) { setUint(parseKey(key), value); }
    void setUserLong(Key key, std::int32_t value) { setLong(parseKey(key), value); }
    void setUserBool(Key key, bool value) { setBool(parseKey(key), value); }
    void setUserString(Key key, std::string_view text) { setString(parseKey(key), text); }

    int incrUserInt(Key key, int change) { return incrInt(parseKey(key), change); }
    std::uint32_t incrUserUint(Key key, std::uint32_t change) { return incrUint(parseKey(key), change); }
    std::int32_t incrUserLong(Key key, std::int32_t change) { return incrLong(parseKey(key), change); }

    void removeUserData(Key key) { remove(parseKey(key)); }

private:
    void init();

    // The number that the text begins with.
    std::int64_t getNumber(Key key, std::int64_t fallback) const;

    engine::LocalStorage& m_storage;
};

} // namespace Utils
