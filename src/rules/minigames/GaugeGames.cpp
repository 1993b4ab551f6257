#include "rules/minigames/GaugeGames.h"

#include "korvlib/config/ConfigManager.h"

namespace Model {

namespace {

using Korvlib::Json;

constexpr std::string_view kThrowSoapFile = "conf/throwsoapwaves.json";
constexpr std::string_view kThermometerFile = "conf/thermometerwaves.json";

// The number under `key` of each wave that has one.
std::vector<float> readWaves(const Json& document, std::string_view key) {
    std::vector<float> numbers;
    for (const Json& wave : document["waves"].elements()) {
        if (const Json number = wave[key]; number.isNumber())
            numbers.push_back(number.asFloat());
    }
    return numbers;
}

GaugeStageConfig readGauge(const Json& document) {
    return {document["stage_id"].asInt(), document["time_limit"].asFloat(), readWaves(document, "action_time")};
}

} // namespace

EnergyBarStageConfig EnergyBarStageConfigParser::parseFile(const Json& document) {
    return {readGauge(document), document["light_area"].asFloat(), document["heavy_area"].asFloat()};
}

ThermometerStageConfig ThermometerStageConfigParser::parseFile(const Json& document) {
    return {readGauge(document), document["hot_area"].asFloat(), document["cold_area"].asFloat()};
}

std::optional<ThermometerWave> ThermometerWaveParser::parseFile(const Json& document) {
    ThermometerWave wave(document["stage_id"].asInt());
    wave.speeds = readWaves(document, "speed");
    if (wave.speeds.empty())
        return std::nullopt;
    wave.actionTime = document["action_time"].asFloat();
    wave.hotArea = document["hot_area"].asFloat();
    wave.coldArea = document["cold_area"].asFloat();
    wave.timeLimit = document["time_limit"].asFloat();
    return wave;
}

void GaugeStage::updateMS(std::int32_t ms) {
    StageBase::updateMS(ms);
    m_sinceWaveBegan = advanced(m_sinceWaveBegan, ms);

    const GaugeStageConfig& config = getCurentConfig();
    if (m_nextWave == 0)
        nextWave(false);
    else if (m_nextWave < config.actionTimes.size() && static_cast<float>(m_sinceWaveBegan) > config.timeLimit)
        onTimeOut.fire(1.0f);
}

void GaugeStage::nextWave(bool) {
    const std::vector<float>& actionTimes = getCurentConfig().actionTimes;
    if (m_nextWave == actionTimes.size())
        return;
    m_sinceWaveBegan = 0;
    onWave.fire(actionTimes[m_nextWave++]);
}

void GaugeStage::restart() {
    m_nextWave = 0;
    m_sinceWaveBegan = 0;
}

void ThrowSoapGame::loadConfig() {
    const Json document = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kThrowSoapFile);
    m_stage = std::make_unique<EnergyBarStage>(EnergyBarStageConfigParser::parseFile(document));
}

void ThermometerGame::loadConfig() {
    const Json document = Korvlib::ConfigManager::sharedConfigManager().readConfIfPresent(kThermometerFile);
    m_stage = std::make_unique<ThermometerStage>(ThermometerStageConfigParser::parseFile(document));
}

} // namespace Model
