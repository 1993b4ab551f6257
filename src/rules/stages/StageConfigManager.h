// The list of rounds, "conf/Stage/stages.conf", which names the resource group that each one loads.
#pragma once

#include "engine/core/MissingAsset.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Korvlib {
class Json;
}

namespace Model {

struct StageConfig {
    int stageId = 0;
    std::string regularResourceConfig;
};

struct StagesConfigParser {
    // Anything but an array gives none. Throws Korvlib::BadEntry for a round whose id is not its place, from 1, and
    // engine::MissingAsset, naming the list and the round, for one whose resources are the list itself.
    static std::vector<StageConfig> getStagesConfig(const Korvlib::Json& rounds);
};

class StageConfigManager {
public:
    static StageConfigManager& sharedStageConfigManager();

    // Reads the list, which is empty until then. A list that cannot be read is kept as the reason why.
    void init();

    std::size_t size() const { return m_stages.size(); }

    // The resource group of a round. Throws engine::MissingAsset, naming the list, when it could not be read, or has
    // no such round, or names none for it.
    std::string getRegularResourceConfig(int stageIndex) const;
    // Where the list names it, for the refusal of a group that is missing: "conf/Stage/stages.conf, [2].resource".
    static std::string whereResourcesAreNamed(int stageIndex);

private:
    std::vector<StageConfig> m_stages;
    std::optional<engine::MissingAsset> m_unreadable;
};

} // namespace Model
