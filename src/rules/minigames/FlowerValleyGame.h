// The flower valley: flowers open one after another, and the player touches each in time.
#pragma once

#include "korvlib/config/Json.h"
#include "rules/minigames/SmallGame.h"
#include "rules/waves/SingleWaveBase.h"

#include <cstddef>
#include <vector>

namespace Model {

struct FlowerWave : SingleWaveBase {
    explicit FlowerWave(int index) : SingleWaveBase(index) {}

    std::int32_t delay = 0; // milliseconds after the flower before
    int positionX = 0;
    int positionY = 0;
    int number = 0;
    int innerColor = 0;
    int externalRadius = 0;
    std::int32_t actionTime = 0; // milliseconds
};

// A flower's number outside 0 to 9 throws Korvlib::BadEntry.
struct FlowerWaveParser {
    static std::vector<FlowerWave> getWaves(const Korvlib::Json& document);
    static int getThreshold(const Korvlib::Json& document) { return document["threshold"].asInt(); }
    static int getAim(const Korvlib::Json& document) { return document["aim"].asInt(); }
};

class FlowerStage : public SmallGameStageBase {
public:
    Korvlib::Event<const FlowerWave*> onFlowerWave;

    FlowerStage(std::vector<FlowerWave> waves, int threshold, int aim);

    int getThreshold() const { return m_threshold; }
    int getAim() const { return m_aim; } // the success rate that wins, in percent
    int getWaveCount() const { return static_cast<int>(m_waves.size()); }

    // At most one flower opens in a step.
    void updateMS(std::int32_t ms) override;

    // The time since the last flower is kept.
    void restart() { m_nextWave = 0; }

private:
    std::vector<FlowerWave> m_waves;
    int m_threshold;
    int m_aim;
    std::int32_t m_sinceLastFlower = 0;
    std::size_t m_nextWave = 0;
};

class FlowerValleyGame : public SmallGame<FlowerStage> {
public:
    Korvlib::Event<int> onSuccessRate; // the successes so far, in percent of all the flowers

    // Throws engine::MissingAsset when the file holds a flower that cannot be shown.
    void loadConfig();
    void restart();

    void waveSuccess();
    void waveFail() { ++m_failures; }

private:
    void calcSuccessRate();
    void initStatistics();

    int m_successes = 0;
    int m_failures = 0;
};

} // namespace Model
