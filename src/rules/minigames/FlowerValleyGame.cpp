#include "rules/minigames/FlowerValleyGame.h"

#include "engine/core/MissingAsset.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"
#include "rules/Schedulable.h"

#include <limits>
#include <string>
#include <utility>

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kFlowerFile = "conf/flowerwaves.json";
constexpr int kLargestNumber = 9; // A flower shows its number as one digit.
// The ring's radius and the flower's place are drawn as floats, which keep a whole number exactly up to this.
constexpr int kFarthest = 1 << 24;
constexpr int kFullAim = 100; // The aim is a success rate, in percent.

} // namespace

// A valley without flowers would have nothing to play, and no rate to end on.
std::vector<FlowerWave> FlowerWaveParser::getWaves(const Json& document) {
    std::vector<FlowerWave> waves;
    std::size_t index = 0;
    for (const Json& element : Korvlib::requiredList(document["waves"], "waves")) {
        const std::string where = Korvlib::elementOf("waves", index++);
        if (!element.isObject())
            continue;
        constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
        FlowerWave& wave = waves.emplace_back(Korvlib::checkedInt(element["wave"], kLeast, kMost, where + ".wave"));
        wave.delay = Korvlib::checkedInt(element["delay"], 0, kLongestWaitMs, where + ".delay");
        wave.positionX = Korvlib::checkedInt(element["position_x"], -kFarthest, kFarthest, where + ".position_x");
        wave.positionY = Korvlib::checkedInt(element["position_y"], -kFarthest, kFarthest, where + ".position_y");
        wave.number = Korvlib::checkedInt(element["number"], 0, kLargestNumber, where + ".number");
        // A colour of no name is yellow.
        wave.innerColor = Korvlib::checkedInt(element["inner_color"], kLeast, kMost, where + ".inner_color");
        // A ring that starts at the flower, or inside it, would never shrink onto it.
        wave.externalRadius =
            Korvlib::checkedInt(element["external_r"], FlowerWave::kInnerRadius + 1, kFarthest, where + ".external_r");
        wave.actionTime = Korvlib::checkedInt(element["action_time"], 0, kLongestWaitMs, where + ".action_time");
    }
    if (waves.empty())
        throw Korvlib::BadEntry("waves holds no flower");
    return waves;
}

// A touch counts when the ring is closer to the flower than the threshold, and the ring's distance is never below 0.
int FlowerWaveParser::getThreshold(const Json& document) {
    return Korvlib::checkedInt(document["threshold"], 1, kFarthest, "threshold");
}

int FlowerWaveParser::getAim(const Json& document) {
    return Korvlib::checkedInt(document["aim"], 0, kFullAim, "aim");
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
    // A file that is missing, or not JSON, has been reported, and gives a valley without flowers, as the gauges do.
    m_stage = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kFlowerFile, [](const Json& document) {
        return std::make_unique<FlowerStage>(FlowerWaveParser::getWaves(document),
                                             FlowerWaveParser::getThreshold(document),
                                             FlowerWaveParser::getAim(document));
    });
    if (!m_stage)
        m_stage = std::make_unique<FlowerStage>(std::vector<FlowerWave>{}, 0, 0);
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
