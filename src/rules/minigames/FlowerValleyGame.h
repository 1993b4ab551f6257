// The flower valley: flowers open one after another, and the player touches each in time.
#pragma once

#include "korvlib/config/Json.h"
#include "rules/minigames/SmallGame.h"
#include "rules/waves/SingleWaveBase.h"

#include <cstddef>
#include <vector>

namespace Model {

struct FlowerWave : SingleWaveBase {
    // The flower itself, which the ring shrinks towards from its external radius.
    static constexpr int kInnerRadius = 50;

    explicit FlowerWave(int index) : SingleWaveBase(index) {}

    std::int32_t delay = 0; // milliseconds after the flower before
    int positionX = 0;
    int positionY = 0;
    int number = 0;
    int innerColor = 0;
    int externalRadius = 0;
    std::int32_t actionTime = 0; // milliseconds
};

// What no flower can be throws Korvlib::BadEntry: a number outside 0 to 9, a delay or an action time below 0 or longer
// than a stage waits for anything, a ring that starts inside the flower or too far out for a float to keep it whole, a
// threshold that no touch can come within, an aim that is not a percentage; and "waves" that is missing, no list, or
// holds no flower (an element that is not an object is skipped).
struct FlowerWaveParser {
    static std::vector<FlowerWave> getWaves(const Korvlib::Json& document);
    static int getThreshold(const Korvlib::Json& document);
    static int getAim(const Korvlib::Json& document);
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
