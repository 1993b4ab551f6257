/*
 * Turns the JSON of the two gauge games into checked configurations and runs their waves.
 * loadConfig() reads a file through its parser and builds a new stage from the result, so
 * listeners connect to the stage's events after it. updateMS() then starts the first wave and
 * watches the time limit, while each later wave waits for a call of nextWave().
 */
#include "rules/minigames/GaugeGames.h"

#include "engine/core/MissingAsset.h"
#include "korvlib/config/ConfEntries.h"
#include "korvlib/config/ConfigManager.h"

#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kThrowSoapFile = "conf/throwsoapwaves.json";
constexpr std::string_view kThermometerFile = "conf/thermometerwaves.json";

// The longest that a wave, or the game, may last: longer, and the player could not tell it from a gauge that is stuck.
constexpr double kLongestMs = 600'000;

// The time under `key` of each wave that has one.
std::vector<float> readWaves(const std::vector<Json>& waves, std::string_view key) {
    std::vector<float> numbers;
    std::size_t index = 0;
    for (const Json& wave : waves) {
        // The index counts skipped waves too, so an error names the element's place in the file:
        // if the first wave lacks the key, the second is still index 1.
        const std::string where = Korvlib::elementOf("waves", index++) + "." + std::string(key);
        if (wave.has(key))
            numbers.push_back(Korvlib::checkedFloat(wave[key], 1, kLongestMs, where));
    }
    return numbers;
}

int stageIdOf(const Json& document) {
    return Korvlib::checkedInt(document["stage_id"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                               "stage_id");
}

// A gauge without a wave to stop would have nothing to play.
GaugeStageConfig readGauge(const Json& document) {
    GaugeStageConfig config{stageIdOf(document),
                            Korvlib::checkedFloat(document["time_limit"], 1, kLongestMs, "time_limit"),
                            readWaves(Korvlib::requiredList(document["waves"], "waves"), "action_time")};
    if (config.actionTimes.empty())
        throw Korvlib::BadEntry("waves holds no wave with an action_time");
    return config;
}

// Two shares of one gauge, at its two ends.
std::pair<float, float> readAreas(const Json& document, std::string_view first, std::string_view second) {
    const float one = Korvlib::checkedFloat(document[first], 0, 1, first);
    // What the first area leaves is the most that the second may take, so the two cannot overlap:
    // 0.3 leaves up to 0.7.
    const float other = Korvlib::checkedFloat(document[second], 0, 1 - one, second);
    return {one, other};
}

// A file that is missing, or not JSON, has been reported, and gives a game without waves.
template <class Read>
auto readFile(std::string_view file, Read read) {
    return Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(file, read);
}

} // namespace

EnergyBarStageConfig EnergyBarStageConfigParser::parseFile(const Json& document) {
    const auto [light, heavy] = readAreas(document, "light_area", "heavy_area");
    return {readGauge(document), light, heavy};
}

ThermometerStageConfig ThermometerStageConfigParser::parseFile(const Json& document) {
    const auto [hot, cold] = readAreas(document, "hot_area", "cold_area");
    return {readGauge(document), hot, cold};
}

std::optional<ThermometerWave> ThermometerWaveParser::parseFile(const Json& document) {
    ThermometerWave wave(stageIdOf(document));
    wave.speeds = readWaves(document["waves"].elements(), "speed");
    if (wave.speeds.empty())
        return std::nullopt;
    wave.actionTime = Korvlib::checkedFloat(document["action_time"], 0, kLongestMs, "action_time");
    std::tie(wave.hotArea, wave.coldArea) = readAreas(document, "hot_area", "cold_area");
    wave.timeLimit = Korvlib::checkedFloat(document["time_limit"], 0, kLongestMs, "time_limit");
    return wave;
}

void GaugeStage::updateMS(std::int32_t ms) {
    StageBase::updateMS(ms);
    m_sinceWaveBegan = advanced(m_sinceWaveBegan, ms);

    const GaugeStageConfig& config = getCurentConfig();
    // An index of 0 means that no wave has begun, as at the start or after restart(). Once the
    // last wave has begun it equals the size, and the limit no longer counts: with 3 waves,
    // onTimeOut can fire while it is 1 or 2. The test is strict, so a limit of 5000 is not yet
    // passed at 5000.
    if (m_nextWave == 0)
        nextWave(false);
    else if (m_nextWave < config.actionTimes.size() && static_cast<float>(m_sinceWaveBegan) > config.timeLimit)
        onTimeOut.fire(1.0f);
}

void GaugeStage::nextWave(bool) {
    const std::vector<float>& actionTimes = getCurentConfig().actionTimes;
    // After the last wave, or with none configured, nothing is fired and the clock runs on.
    if (m_nextWave == actionTimes.size())
        return;
    // Clock and index are both moved on before the listeners run, so one that calls nextWave() or
    // restart() finds the stage up to date.
    m_sinceWaveBegan = 0;
    onWave.fire(actionTimes[m_nextWave++]);
}

void GaugeStage::restart() {
    m_nextWave = 0;
    m_sinceWaveBegan = 0;
}

void ThrowSoapGame::loadConfig() {
    // The file is read before m_stage is assigned, so a throw leaves the earlier stage in place.
    m_stage = std::make_unique<EnergyBarStage>(readFile(kThrowSoapFile, EnergyBarStageConfigParser::parseFile));
}

void ThermometerGame::loadConfig() {
    m_stage = std::make_unique<ThermometerStage>(readFile(kThermometerFile, ThermometerStageConfigParser::parseFile));
}

} // namespace Model
