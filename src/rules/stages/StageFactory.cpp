#include "rules/stages/StageFactory.h"

#include "engine/core/Log.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/stages/BossStage.h"
#include "rules/stages/EverStage.h"
#include "rules/waves/WaveParsers.h"

#include <string>
#include <string_view>

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kEverWaveFile = "conf/Stage/waves/everwaves.conf";

Json readSection(std::string_view file, std::string_view name) {
    Json section = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(file)[name];
    if (!section["waves"].isArray())
        engine::log::error("{} has no \"{}\" waves", file, name);
    return section;
}

template <class Stage, class... More>
std::unique_ptr<Stage> makeStage(Data::StageInfo info, const Json& section, More... more) {
    return std::make_unique<Stage>(info, RegularWaveParser::getWaves(section["waves"]),
                                   ItemWaveParser::getWaves(section["items"]), std::move(more)...);
}

} // namespace

std::string StageFactory::waveFileOf(Data::StageInfo info) {
    return "conf/Stage/waves/customerwaves" + info.getName() + ".conf";
}

namespace {

std::unique_ptr<RegularStage> createRegularStage(Data::StageInfo info) {
    return makeStage<RegularStage>(info, readSection(StageFactory::waveFileOf(info), "regular"));
}

std::unique_ptr<RegularStage> createEverStage(Data::StageInfo info) {
    return makeStage<EverStage>(info, readSection(kEverWaveFile, "regular"));
}

std::unique_ptr<RegularStage> createBossStage(Data::StageInfo info) {
    const Json boss = readSection(StageFactory::waveFileOf(info), "Boss");
    return makeStage<BossStage>(info, boss, BossWaveParser::getIceBoundWaves(boss["icebound"]),
                                BossWaveParser::getBossStageDarkData(boss["putout"]), boss["hp"].asInt());
}

} // namespace

std::unique_ptr<RegularStage> StageFactory::createStage(Data::StageInfo info) {
    if (info.isEverStage())
        return createEverStage(info);
    return info.isBossStage() ? createBossStage(info) : createRegularStage(info);
}

} // namespace Model
