// The list of rounds, "conf/Stage/stages.conf", which names the resource group that each one loads.
#pragma once

#include <cstddef>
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
    // Anything but an array gives none.
    static std::vector<StageConfig> getStagesConfig(const Korvlib::Json& rounds);
};

class StageConfigManager {
public:
    static StageConfigManager& sharedStageConfigManager();

    // Reads the list, which is empty until then.
    void init();

    std::size_t size() const { return m_stages.size(); }

    // Empty, with an error in the log, for a round that the list does not have.
    std::string getRegularResourceConfig(int stageIndex) const;

private:
    std::vector<StageConfig> m_stages;
};

} // namespace Model
