#include "rules/customers/CustomerFactory.h"

#include "korvlib/config/ConfigManager.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/customers/TroubleCustomer.h"

#include <algorithm>

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kMoodFile = "conf/customer_mood.conf";

// From the first element of the file that lists the type.
template <class State>
Timeline<State> fillStatus(_customer_type type) {
    const auto isType = [type](const Json& id) { return id.asInt() == static_cast<int>(type); };

    Timeline<State> timeline;
    for (const Json& element : Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kMoodFile).elements()) {
        if (std::ranges::none_of(element["customer_ids"].elements(), isType))
            continue;
        for (const Json& entry : element["statuses"].elements())
            timeline.append(static_cast<State>(entry["status"].asInt()), entry["time"].asInt());
        break;
    }
    return timeline;
}

} // namespace

std::string_view CustomerFactory::moodFile() {
    return kMoodFile;
}

bool CustomerFactory::hasMoods() {
    return !Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kMoodFile).elements().empty();
}

std::unique_ptr<CustomerBase> CustomerFactory::create(_customer_type type) {
    using Mood = _normal_customer_mood;
    using Status = _trouble_customer_status;

    switch (kindOf(type)) {
    case CustomerKind::Normal: return std::make_unique<NormalCustomer>(type, fillStatus<Mood>(type));
    case CustomerKind::Rich: return std::make_unique<RichCustomer>(type, fillStatus<Mood>(type));
    case CustomerKind::Trouble: return std::make_unique<TroubleCustomer>(type, fillStatus<Status>(type));
    case CustomerKind::BonusTrouble: return std::make_unique<BonusTroubleCustomer>(type, fillStatus<Status>(type));
    }
    return nullptr;
}

} // namespace Model
