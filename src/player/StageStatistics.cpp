#include "player/StageStatistics.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/Json.h"
#include "korvlib/config/JsonWriter.h"
#include "korvlib/time/TimeHelper.h"
#include "player/GlobalData.h"
#include "player/PlayerServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

namespace Utils {

namespace {

std::vector<StageStatisticsData> savedEntries() {
    std::vector<StageStatisticsData> entries;
    const auto log = Korvlib::Json::parse(Data::GlobalData::sharedGlobalData().getStageLog());
    for (const Korvlib::Json& element : log.elements()) {
        // A game lasts no time before it starts; a stage has a number from 1.
        if (!element["stage"].isInt() || element["stage"].asInt() < 1 || !element["item"].isArray() ||
            !element["duration"].isInt() || element["duration"].asInt() < 0) {
            engine::log::warning("A stored game of the stage log is left out: {}", element.toString());
            continue;
        }
        entries.push_back({.stage = element["stage"].asInt(), .duration = element["duration"].asInt()});
        for (const Korvlib::Json& item : element["item"].elements()) {
            if (item.isInt() && item.asInt() >= static_cast<int>(_item_id::DoubleScore) &&
                item.asInt() <= static_cast<int>(_item_id::CoinAddition_Lv4))
                entries.back().items.push_back(static_cast<_item_id>(item.asInt()));
            else
                engine::log::warning("An item of the stage log is left out: {}", item.toString());
        }
    }
    return entries;
}

} // namespace

std::string StageStatisticsData::toString() const {
    Korvlib::JsonWriter json;
    json.beginObject().member("stage", stage).key("item").beginArray();
    for (const _item_id item : items)
        json.value(static_cast<int>(item));
    return json.endArray().member("duration", duration).endObject().text();
}

StageStatistics& StageStatistics::shareInstance() {
    return engine::singleton<StageStatistics>();
}

void StageStatistics::purge() {
    shareInstance() = {};
}

void StageStatistics::startStage(int stage) {
    stageOver(false);
    m_entries.push_back({stage});
    m_startTime = Korvlib::TimeHelper::getLocalTimestamp();
    commit();
}

void StageStatistics::stageOver(bool andCommit) {
    if (m_entries.empty())
        return;
    m_entries.back().duration = static_cast<int>(Korvlib::TimeHelper::getLocalTimestamp() - m_startTime);
    if (andCommit)
        commit();
}

void StageStatistics::useItem(_item_id item) {
    if (m_entries.empty())
        return;
    m_entries.back().items.push_back(item);
    commit();
}

void StageStatistics::commit() const {
    Data::GlobalData::sharedGlobalData().writeStageLog(toString());
}

void StageStatistics::clearLog() const {
    Data::GlobalData::sharedGlobalData().writeStageLog("");
}

void StageStatistics::getStageLog() {
    m_entries = savedEntries();
}

void StageStatistics::sendLog() const {
    if (const std::vector<StageStatisticsData> entries = savedEntries(); !entries.empty())
        Data::PlayerServices::shared().postStageLog(entries);
    clearLog();
}

std::string StageStatistics::toString() const {
    std::vector<std::string> texts;
    std::ranges::transform(m_entries, std::back_inserter(texts), &StageStatisticsData::toString);
    return texts.empty() ? "" : fmt::format("[{}]", fmt::join(texts, ","));
}

} // namespace Utils
