/*
 * Reads straight through to the saved player record and caches nothing, so a setter first compares
 * with the stored value and skips the write when they match. Spending and earning both end in
 * setDiamond(), which also tells the listeners.
 */
#include "player/User.h"

#include "engine/core/Singleton.h"
#include "player/UserDataHelper.h"

#include <algorithm>
#include <limits>

namespace Data {

namespace {

Utils::UserDataHelper& saved() {
    return Utils::UserDataHelper::getInstance();
}

} // namespace

User& User::getInstance() {
    return engine::singleton<User>();
}

int User::getUid() const {
    return saved().getUserId();
}

void User::setUid(int id) {
    if (id != getUid())
        saved().setUserId(id);
}

int User::getDiamond() const {
    return saved().getDiamond();
}

void User::setDiamond(int diamonds) {
    if (diamonds == getDiamond())
        return;
    saved().setDiamond(diamonds);
    // Fired after the save, so a listener that calls getDiamond() reads the new balance.
    onDiamondChanged.fire(diamonds);
}

void User::incrDiamond(int amount) {
    // Capping the balance before the addition avoids an overflow: with 2147483600 and an amount of
    // 100, it is first cut to 2147483547 and ends at 2147483647.
    if (amount > 0)
        setDiamond(std::min(getDiamond(), std::numeric_limits<int>::max() - amount) + amount);
}

bool User::hasEnoughDiamond(int amount) const {
    return amount > 0 && getDiamond() >= amount;
}

bool User::useDiamond(int amount) {
    if (!hasEnoughDiamond(amount))
        return false;
    setDiamond(getDiamond() - amount);
    return true;
}

bool User::getPurchased() const {
    return saved().getPurchased();
}

void User::setPurchased(bool purchased) {
    if (purchased != getPurchased())
        saved().setPurchased(purchased);
}

std::optional<std::string> User::getName() const {
    return saved().getUserName();
}

void User::setName(std::string_view name) {
    if (getName() != name)
        saved().setUserName(name);
}

} // namespace Data
