#include "player/SqliteHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/LocalStorage.h"
#include "player/GlobalData.h"

#include <cstdlib>

namespace Utils {

SqliteHelper& SqliteHelper::shareSqliteHelper() {
    return engine::singleton<SqliteHelper>();
}

SqliteHelper::SqliteHelper() : m_storage(engine::LocalStorage::shared()) {
    engine::log::debug("SqliteHelper");
    init();
}

void SqliteHelper::init() {
    const std::filesystem::path folder = engine::files::dataFolder() / "";
    engine::log::debug("SqliteHelper folder = {}", folder.string());
    m_storage.open(folder / "data.db");
}

std::string SqliteHelper::parseKey(Key key) {
    return parseKey(Data::GlobalData::sharedGlobalData().getUid(), key);
}

std::string SqliteHelper::parseKey(std::uint32_t uid, Key key) {
    return fmt::format("u{}_{}", uid, key);
}

std::optional<std::string> SqliteHelper::getString(Key key) const {
    auto text = m_storage.getItem(key);
    if (text && text->empty())
        text.reset();
    return text;
}

std::int64_t SqliteHelper::getNumber(Key key, std::int64_t fallback) const {
    const std::string text = m_storage.getItem(key).value_or("");
    char* end = nullptr;
    const std::int64_t number = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? fallback : number;
}

void SqliteHelper::setString(Key key, std::string_view text) {
    m_storage.setItem(key, text);
}

int SqliteHelper::incrInt(Key key, int change) {
    const auto sum = static_cast<int>(std::int64_t{getInt(key)} + change);
    setInt(key, sum);
    return sum;
}

std::uint32_t SqliteHelper::incrUint(Key key, std::uint32_t change) {
    const std::uint32_t sum = getUint(key) + change;
    setUint(key, sum);
    return sum;
}

void SqliteHelper::remove(Key key) {
    m_storage.removeItem(key);
}

void SqliteHelper::transaction(const std::function<void()>& writes) {
    m_storage.transaction(writes);
}

} // namespace Utils
