#include "rules/stages/StageConfigManager.h"

#include "engine/core/FollowedFile.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"

#include <fmt/format.h>

#include <utility>

namespace Model {

namespace {

constexpr std::string_view kStageListFile = "conf/Stage/stages.conf";

} // namespace

// A round is found by its place in the list, and its id says that place, from 1: a list whose ids do not is damaged,
// and so is one with a round that names no resources, without which none of its stages can be built, or that names
// the list itself as its resources, a loop.
std::vector<StageConfig> StagesConfigParser::getStagesConfig(const Korvlib::Json& rounds) {
    const engine::FollowedFile reading(kStageListFile);
    std::vector<StageConfig> stages;
    for (const Korvlib::Json& round : rounds.elements()) {
        const auto place = static_cast<int>(stages.size()) + 1;
        const std::string at = Korvlib::elementOf("", stages.size());
        const int id = Korvlib::checkedInt(round["stage_id"], place, place, at + ".stage_id");
        std::string resources = Korvlib::checkedString(round["resource"], at + ".resource");
        // The group is read later, on its own: what would lead back now is the list itself, or a file being read
        // that led here.
        { const engine::FollowedFile followed(resources, kStageListFile, at + ".resource"); }
        stages.push_back({id, std::move(resources)});
    }
    return stages;
}

StageConfigManager& StageConfigManager::sharedStageConfigManager() {
    return engine::singleton<StageConfigManager>();
}

void StageConfigManager::init() {
    m_stages.clear();
    m_unreadable.reset();
    try {
        m_stages = Korvlib::ConfigManager::sharedConfigManager().readConf(kStageListFile,
                                                                          &StagesConfigParser::getStagesConfig);
    } catch (const engine::MissingAsset& missing) {
        m_unreadable = missing; // Named when a round is asked of it, by the stage that then does not open.
    }
}

std::string StageConfigManager::whereResourcesAreNamed(int stageIndex) {
    return fmt::format("{}, {}.resource", kStageListFile, Korvlib::elementOf("", static_cast<std::size_t>(stageIndex)));
}

std::string StageConfigManager::getRegularResourceConfig(int stageIndex) const {
    if (m_unreadable)
        throw *m_unreadable;
    if (stageIndex < 0 || stageIndex >= std::ssize(m_stages))
        throw engine::MissingAsset(kStageListFile, fmt::format("it has no round {}", stageIndex + 1));
    const std::string& resources = m_stages[static_cast<std::size_t>(stageIndex)].regularResourceConfig;
    if (resources.empty())
        throw engine::MissingAsset(kStageListFile, fmt::format("round {} names no resources", stageIndex + 1));
    return resources;
}

} // namespace Model
