// Soap throwing and the thermometer. In both a gauge swings, at the pace of each wave, and the player has to stop it
// between two areas before the time limit. The scene judges the stop, and asks for the next wave.
#pragma once

#include "korvlib/config/Json.h"
#include "rules/minigames/SmallGame.h"
#include "rules/waves/SingleWaveBase.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Model {

// Times are in milliseconds, and areas are fractions of the gauge.
struct GaugeStageConfig {
    int stageId = 0;
    float timeLimit = 0;
    std::vector<float> actionTimes; // one for each wave
};

struct EnergyBarStageConfig : GaugeStageConfig {
    float lightArea = 0;
    float heavyArea = 0;
};

struct ThermometerStageConfig : GaugeStageConfig {
    float hotArea = 0;
    float coldArea = 0;
};

// A time of 0 or less, or one beyond ten minutes, two areas that do not fit in one gauge, and "waves" that is missing,
// no list, or gives no wave an "action_time" (a wave without one is skipped), throw Korvlib::BadEntry.
struct EnergyBarStageConfigParser {
    static EnergyBarStageConfig parseFile(const Korvlib::Json& document);
};

struct ThermometerStageConfigParser {
    static ThermometerStageConfig parseFile(const Korvlib::Json& document);
};

// A thermometer described by the needle's speeds. No game plays these.
struct ThermometerWave : SingleWaveBase {
    explicit ThermometerWave(int stageId) : SingleWaveBase(stageId) {}

    float actionTime = 0;
    float hotArea = 0;
    float coldArea = 0;
    float timeLimit = 0;
    std::vector<float> speeds;
};

struct ThermometerWaveParser {
    // Nothing when the document has no waves.
    static std::optional<ThermometerWave> parseFile(const Korvlib::Json& document);
};

class GaugeStage : public SmallGameStageBase {
public:
    Korvlib::Event<float> onWave;    // the wave's action time
    Korvlib::Event<float> onTimeOut; // on every step until nextWave(); never during the last wave

    // The first step gives the first wave.
    void updateMS(std::int32_t ms) override;

    void nextWave(bool);
    void restart();

    virtual const GaugeStageConfig& getCurentConfig() const = 0;

private:
    std::int32_t m_sinceWaveBegan = 0;
    std::size_t m_nextWave = 0;
};

class EnergyBarStage : public GaugeStage {
public:
    explicit EnergyBarStage(EnergyBarStageConfig config) : m_config(std::move(config)) {}

    const EnergyBarStageConfig& getCurentConfig() const override { return m_config; }

private:
    EnergyBarStageConfig m_config;
};

class ThermometerStage : public GaugeStage {
public:
    explicit ThermometerStage(ThermometerStageConfig config) : m_config(std::move(config)) {}

    const ThermometerStageConfig& getCurentConfig() const override { return m_config; }

private:
    ThermometerStageConfig m_config;
};

template <class Stage>
class GaugeGame : public SmallGame<Stage> {
public:
    void restart() {
        if (Stage* stage = this->getStage())
            stage->restart();
        this->resume();
    }
};

// loadConfig throws engine::MissingAsset for a file that holds a gauge that cannot be played.
class ThrowSoapGame : public GaugeGame<EnergyBarStage> {
public:
    void loadConfig();
};

class ThermometerGame : public GaugeGame<ThermometerStage> {
public:
    void loadConfig();
};

} // namespace Model
