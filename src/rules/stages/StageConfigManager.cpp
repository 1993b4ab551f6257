#include "rules/stages/StageConfigManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/ConfigManager.h"

namespace Model {

namespace {

constexpr std::string_view kStageListFile = "conf/Stage/stages.conf";

} // namespace

std::vector<StageConfig> StagesConfigParser::getStagesConfig(const Korvlib::Json& rounds) {
    std::vector<StageConfig> stages;
    for (const Korvlib::Json& round : rounds.elements())
        stages.push_back({round["stage_id"].asInt(), round["resource"].asString()});
    return stages;
}

StageConfigManager& StageConfigManager::sharedStageConfigManager() {
    return engine::singleton<StageConfigManager>();
}

void StageConfigManager::init() {
    const Korvlib::Json rounds = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kStageListFile);
    m_stages = StagesConfigParser::getStagesConfig(rounds);
}

std::string StageConfigManager::getRegularResourceConfig(int stageIndex) const {
    if (stageIndex < 0 || stageIndex >= std::ssize(m_stages)) {
        engine::log::error("{} has no round {}", kStageListFile, stageIndex + 1);
        return {};
    }
    return m_stages[stageIndex].regularResourceConfig;
}

} // namespace Model
