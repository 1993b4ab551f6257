#include "rules/minigames/FlowerValleyGame.h"

#include "engine/core/MissingAsset.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"

#include <string>
#include <utility>

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kFlowerFile = "conf/flowerwaves.json";
constexpr int kLargestNumber = 9; // A flower shows its number as one digit.

} // namespace

std::vector<FlowerWave> FlowerWaveParser::getWaves(const Json& document) {
    std::vector<FlowerWave> waves;
    std::size_t index = 0;
    for (const Json& element : document["waves"].elements()) {
        const std::string where = Korvlib::elementOf("waves", index++);
        if (!element.isObject())
            continue;
        FlowerWave& wave = waves.emplace_back(element["wave"].asInt());
        wave.delay = element["delay"].asInt();
        wave.positionX = element["position_x"].asInt();
        wave.positionY = element["position_y"].asInt();
        wave.number = Korvlib::checkedInt(element["number"], 0, kLargestNumber, where + ".number");
        wave.innerColor = element["inner_color"].asInt();
        wave.externalRadius = element["external_r"].asInt();
        wave.actionTime = element["action_time"].asInt();
    }
    return waves;
}

FlowerStage::FlowerStage(std::vector<FlowerWave> waves, int threshold, int aim)
    : m_waves(std::move(waves)), m_threshold(threshold), m_aim(aim) {}

void FlowerStage::updateMS(std::int32_t ms) {
    StageBase::updateMS(ms);
    m_sinceLastFlower = advanced(m_sinceLastFlower, ms);
    if (m_nextWave < m_waves.size() && m_sinceLastFlower > m_waves[m_nextWave].delay) {
        m_sinceLastFlower = 0;
        onFlowerWave.fire(&m_waves[m_nextWave++]);
    }
}

void FlowerValleyGame::loadConfig() {
    const Json document = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kFlowerFile);
    try {
        m_stage =
            std::make_unique<FlowerStage>(FlowerWaveParser::getWaves(document),
                                          FlowerWaveParser::getThreshold(document), FlowerWaveParser::getAim(document));
    } catch (const Korvlib::BadEntry& bad) {
        throw engine::MissingAsset(kFlowerFile, bad.what());
    }
}

void FlowerValleyGame::restart() {
    if (!m_stage)
        return;
    m_stage->restart();
    initStatistics();
}

void FlowerValleyGame::waveSuccess() {
    ++m_successes;
    calcSuccessRate();
}

void FlowerValleyGame::calcSuccessRate() {
    if (m_stage && m_stage->getWaveCount() > 0)
        onSuccessRate.fire(m_successes * 100 / m_stage->getWaveCount());
}

void FlowerValleyGame::initStatistics() {
    m_successes = 0;
    m_failures = 0;
}

} // namespace Model
