// Small values as the save holds them.
#pragma once

#include "player/SqliteHelper.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace Data {

// A flag or an unsigned number under a plain key: read once, and written whenever it changes.
template <class T>
class Saved {
public:
    Saved(const char* key, T fallback)
        : m_key(key), m_value(static_cast<T>(Utils::SqliteHelper::shareSqliteHelper().getUint(key, fallback))) {}

    T get() const { return m_value; }

    void set(T value) {
        if (std::exchange(m_value, value) != value)
            Utils::SqliteHelper::shareSqliteHelper().setUint(m_key, value);
    }

private:
    const char* m_key;
    T m_value;
};

// 32 flags in one word. One at any other index is never set.
struct HexData {
    bool getValueAtIndex(int index) const { return (word & mask(index)) != 0; }
    void setValueAtIndex(int index, bool value) { word = value ? word | mask(index) : word & ~mask(index); }

    std::uint32_t word = 0;

private:
    static std::uint32_t mask(int index) {
        return index >= 0 && index < std::numeric_limits<std::uint32_t>::digits ? std::uint32_t{1} << index : 0;
    }
};

} // namespace Data
