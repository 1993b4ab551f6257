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

// The installed moods last 4.5 seconds at most, and a customer's whole temper about ten, while a stage lasts one and a
// half to three minutes. A mood of a minute is already a customer who waits through a good part of a stage without a
// change, and one who is left alone stays a few minutes at most; longer, and a stage that nobody plays would not end.
constexpr int kLongestMs = 60'000;

bool isTroubleMaker(_customer_type type) {
    const auto kind = kindOf(type);
    return kind == CustomerKind::Trouble || kind == CustomerKind::BonusTrouble;
}

// A status is a mood for normal and rich customers, and a status of its own for trouble-makers: one element may serve
// both only with what both know.
//
// A customer takes its timeline from the first element that lists it, so one listed again in a later element would
// never see the timeline written there: `listed` holds the customers of the elements before.
void checkElement(const Json& element, const std::string& where, Korvlib::UniqueIds& listed) {
    const std::string idList = where + ".customer_ids";
    std::vector<_customer_type> ids;
    for (const Json& id : Korvlib::requiredList(element["customer_ids"], idList)) {
        const std::string at = Korvlib::elementOf(idList, ids.size());
        const auto type = static_cast<_customer_type>(
            Korvlib::requiredInt(id, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), at));
        if (!CustomerFactory::makes(type))
            throw Korvlib::BadEntry(
                fmt::format("{} is {}, which is no customer that the game knows", at, id.toString()));
        if (std::ranges::find(ids, type) == ids.end())
            listed.note(static_cast<int>(type), at);
        ids.push_back(type);
    }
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
    // A customer without a timeline keeps the mood it has, and never leaves.
    for (const Json& entry : Korvlib::requiredList(element["statuses"], where + ".statuses")) {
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
        Korvlib::UniqueIds listed;
        std::size_t index = 0;
        for (const Json& element : moods.elements())
            checkElement(element, Korvlib::elementOf("", index++), listed);
    });
}

bool CustomerFactory::makes(_customer_type type) {
    switch (type) {
    case _customer_type::NormalMan:
    case _customer_type::NormalWoman:
    case _customer_type::RichMan:
    case _customer_type::RichWoman:
    case _customer_type::Trouble:
    case _customer_type::BonusTrouble: return true;
    }
    return false;
}

bool CustomerFactory::entersRegularWaves(_customer_type type) {
    return makes(type) && type != _customer_type::BonusTrouble;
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
