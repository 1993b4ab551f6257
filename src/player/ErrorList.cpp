/*
 * Collects reports of fatal errors and keeps them in the store as one JSON array. The list loads
 * what is stored when it is constructed, and pushAndSave appends a report and rewrites the whole
 * array. Writing and reading a report both go through visitMembers, so the member names and their
 * order are the same in each direction. A plain push changes only memory until save is called.
 */
#include "player/ErrorList.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/JsonWriter.h"
#include "korvlib/errors/ErrorHook.h"
#include "korvlib/time/TimeHelper.h"
#include "player/PlayerServices.h"
#include "player/SqliteHelper.h"

#include <limits>
#include <utility>

namespace Data {

namespace {

constexpr std::string_view kErrorListKey = "ERROR_LIST_KEY";

// A whole number that `T` holds as it is: a fraction, a negative one or one too large is no count of ours.
template <class T>
bool read(const Korvlib::Json& value, T& number) {
    // The limit depends on the field: a cpuUsage of 70000 is refused because its 16 bits end at
    // 65535, while the same number fits memoryUsage.
    if (!value.isUint() || value.asUint() > std::numeric_limits<T>::max())
        return false;
    number = static_cast<T>(value.asUint());
    return true;
}

bool read(const Korvlib::Json& value, std::string& text) {
    text = value.asString();
    return value.isString();
}

// Goes through the stored members in order, for as long as `visit` gives true.
bool visitMembers(auto& report, auto visit) {
    // The && chain stops at the first member that fails. These names are the stored format: after
    // renaming or adding one, reports saved earlier lack it and are dropped on loading.
    return visit("time", report.time) && visit("memoryUsage", report.memoryUsage) &&
           visit("cpuUsage", report.cpuUsage) && visit("version", report.version) && visit("device", report.device) &&
           visit("network", report.network) && visit("error", report.error);
}

} // namespace

void ErrorLogData::fillJvalue(Korvlib::JsonWriter& object) const {
    visitMembers(*this, [&](std::string_view name, const auto& field) {
        object.member(name, field);
        // Always true, so that the chain goes on and writes every member.
        return true;
    });
}

bool ErrorLogData::parseJvalue(const Korvlib::Json& object) {
    const auto readMember = [&](std::string_view name, auto& field) { return read(object[name], field); };
    return visitMembers(*this, readMember) && time != 0;
}

ErrorList& ErrorList::sharedErrorList() {
    return engine::singleton<ErrorList>();
}

void ErrorList::collectFatalErrors() {
    // The shared list is looked up only when a report arrives. If that is its first use, it loads
    // the stored reports before the new one is added, and so they survive the save.
    kv::set_report_store([](const std::string& report) { sharedErrorList().pushAndSave(report); });
}

void ErrorList::pushAndSave(std::string error) {
    const PlayerServices::DeviceFacts facts = PlayerServices::shared().deviceFacts();
    // memoryUsage and cpuUsage are not named here and stay 0.
    push({.time = Utils::TimeHelper::getServerTimeStamp(),
          .version = facts.gameVersionName,
          .device = facts.deviceId,
          .network = facts.connectType,
          .error = std::move(error)});
    save();
}

void ErrorList::push(ErrorLogData report) {
    m_reports.push_back(std::move(report));
}

void ErrorList::save() const {
    Utils::SqliteHelper& store = Utils::SqliteHelper::shareSqliteHelper();
    // An empty list removes the key, so no empty array is left in the store.
    if (m_reports.empty())
        return store.remove(kErrorListKey);

    Korvlib::JsonWriter json;
    json.beginArray();
    for (const ErrorLogData& report : m_reports) {
        report.fillJvalue(json.beginObject());
        json.endObject();
    }
    store.setString(kErrorListKey, json.endArray().text());
}

void ErrorList::clear() {
    m_reports.clear();
    save();
}

void ErrorList::load() {
    const std::string text = Utils::SqliteHelper::shareSqliteHelper().getString(kErrorListKey).value_or("");
    // A report left out here is still in the store until the next save rewrites the array.
    for (const Korvlib::Json& element : Korvlib::Json::parse(text).elements()) {
        if (ErrorLogData report; report.parseJvalue(element))
            push(std::move(report));
        else
            engine::log::warning("A stored error report is left out: {}", element.toString());
    }
}

} // namespace Data
