/*
 * Loads the named prices from a configuration file once, when the manager is constructed, and
 * answers lookups from its own map after that. Each entry is checked before it is stored, so a
 * lookup needs no checks beyond whether the name exists.
 */
#include "screens/shop/CostManager.h"

#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace Controller {

using Data::_cost_type;

namespace {

constexpr const char* kCostFile = "conf/cost/cost.conf";
constexpr int kLargestCost = 10'000'000; // coins or diamonds

} // namespace

CostManager& CostManager::shareInstance() {
    return engine::singleton<CostManager>();
}

CostManager::CostManager() {
    auto& configs = Korvlib::ConfigManager::sharedConfigManager();
    configs.readConf(kCostFile, [&](const Korvlib::Json& file) {
        // Without its entries every price would be free, an entry without its name prices nothing, and of a name given
        // twice one price would never be asked for.
        std::size_t index = 0;
        Korvlib::UniqueIds names;
        for (const Korvlib::Json& entry : Korvlib::requiredList(file["cost"], "cost")) {
            const std::string where = Korvlib::elementOf("cost", index++);
            std::string name = Korvlib::checkedString(entry["name"], where + ".name");
            names.note(name, where + ".name");
            // Both amounts are checked to lie between 0 and the limit, even the one parseCost will
            // not use, so its unsigned reads never meet a negative number.
            for (const char* amount : {"coin", "diamond"})
                Korvlib::checkedInt(entry[amount], 0, kLargestCost, where + "." + amount);
            // The name is moved only here, after the duplicate check and the messages have used
            // it.
            m_costs.emplace(std::move(name), parseCost(entry));
        }
    });
    // The prices now live in m_costs, so the parsed file need not stay in the cache.
    configs.removeCache(kCostFile);
}

// Coins take precedence: 500 coins and 20 diamonds cost 500 coins. Diamonds are used when the coin
// amount is 0, even if theirs is 0 too.
Data::Cost CostManager::parseCost(const Korvlib::Json& entry) {
    if (const std::uint32_t coins = entry["coin"].asUint(); coins != 0)
        return {_cost_type::Coin, coins};
    return {_cost_type::Diamond, entry["diamond"].asUint()};
}

// An unknown name is not an error but costs nothing, so a misspelt one makes its purchase free.
Data::Cost CostManager::getCost(std::string_view name) const {
    const auto entry = m_costs.find(name);
    return entry != m_costs.end() ? entry->second : Data::kFreeCost;
}

std::string CostManager::getCostUiString(std::string_view name) const {
    const Data::Cost cost = getCost(name);
    // A price of 500 coins becomes "::coin::500".
    return fmt::format("::{}::{}", cost.type == _cost_type::Diamond ? "diamond" : "coin", cost.amount);
}

} // namespace Controller
