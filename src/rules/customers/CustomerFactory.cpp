#include "rules/customers/CustomerFactory.h"

#include "engine/core/MissingAsset.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/Schedulable.h"
#include "rules/customers/NormalCustomer.h"
#include "rules/customers/TroubleCustomer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// As long as any stage could wish a mood to last, while the sum of a customer's moods still fits an int.
constexpr int kLongestMs = kLongestWaitMs;

bool isTroubleMaker(const Json& id) {
    const auto kind = kindOf(static_cast<_customer_type>(id.asInt()));
    return kind == CustomerKind::Trouble || kind == CustomerKind::BonusTrouble;
}

// A status is a mood for normal and rich customers, and a status of its own for trouble-makers: one element may serve
// both only with what both know.
void checkElement(const Json& element, const std::string& where) {
    const std::vector<Json> ids = element["customer_ids"].elements();
    int first = static_cast<int>(_normal_customer_mood::Happy);
    int last = static_cast<int>(_trouble_customer_status::Duck);
    if (!std::ranges::all_of(ids, isTroubleMaker))
        last = std::min(last, static_cast<int>(_normal_customer_mood::Duck));
    if (std::ranges::any_of(ids, isTroubleMaker))
        first = std::max(first, static_cast<int>(_trouble_customer_status::Walk));
    // A customer moves on from the first entry of its mood: a mood listed twice would lead back to the mood after its
    // first entry for ever, and the customer would never reach its end.
    std::set<int> seen;
    std::size_t index = 0;
    for (const Json& entry : element["statuses"].elements()) {
        const std::string at = Korvlib::elementOf(where + ".statuses", index++);
        for (const std::string_view key : {"status", "time"}) {
            if (!entry[key])
                throw Korvlib::BadEntry(fmt::format("{} has no \"{}\"", at, key));
        }
        const int status = Korvlib::checkedInt(entry["status"], first, last, at + ".status");
        if (!seen.insert(status).second)
            throw Korvlib::BadEntry(fmt::format("{}.status {} is listed twice", at, status));
        Korvlib::checkedInt(entry["time"], 0, kLongestMs, at + ".time");
    }
    // The times add up; this keeps their sum within an int.
    if (index > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / kLongestMs))
        throw Korvlib::BadEntry(where + ".statuses has too many moods");
}

} // namespace

void CustomerFactory::checkMoods() {
    Korvlib::ConfigManager::sharedConfigManager().readConf(kMoodFile, [](const Json& moods) {
        if (moods.elements().empty())
            throw Korvlib::BadEntry("it has no moods");
        std::size_t index = 0;
        for (const Json& element : moods.elements())
            checkElement(element, Korvlib::elementOf("", index++));
    });
}

bool CustomerFactory::makes(_customer_type type) {
    switch (kindOf(type)) {
    case CustomerKind::Normal:
    case CustomerKind::Rich:
    case CustomerKind::Trouble:
    case CustomerKind::BonusTrouble: return true;
    }
    return false;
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
