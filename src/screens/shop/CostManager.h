// The named prices of "conf/cost/cost.conf", read on first use. A file that is missing or malformed, or whose list of
// costs is missing, empty or no list, or holds an entry without its name, with a name that an earlier entry gave, or
// with an amount out of range, throws MissingAsset from that use, and is read again on the next.
#pragma once

#include "data/Cost.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Korvlib {
class Json;
}

namespace Controller {

class CostManager {
public:
    static CostManager& shareInstance();

    CostManager();

    // What the file does not name is free.
    Data::Cost getCost(std::string_view name) const;

    // As rich text: the currency's icon and the amount.
    std::string getCostUiString(std::string_view name) const;

private:
    static Data::Cost parseCost(const Korvlib::Json& entry);

    std::map<std::string, Data::Cost, std::less<>> m_costs;
};

} // namespace Controller
