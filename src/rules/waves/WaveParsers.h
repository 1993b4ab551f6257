// Turn the arrays of a wave file into waves, in file order. Anything but an array gives none, and a missing number
// reads as 0.
#pragma once

#include "korvlib/config/Json.h"
#include "rules/waves/BossStageDarkData.h"
#include "rules/waves/Waves.h"

#include <optional>
#include <vector>

namespace Model {

struct RegularWaveParser {
    static std::vector<CustomerRegularWave> getWaves(const Korvlib::Json& waves);
};

struct ItemWaveParser {
    static std::vector<ItemWave> getWaves(const Korvlib::Json& waves);
};

struct BonusWaveParser {
    static std::vector<CustomerBonusWave> getWaves(const Korvlib::Json& waves);
};

struct BossWaveParser {
    static std::vector<IceBoundWave> getIceBoundWaves(const Korvlib::Json& phases);

    // Only the first element counts.
    static std::optional<BossStageDarkData> getBossStageDarkData(const Korvlib::Json& putOut);

    // 0 stands for the men's pool, and any other number for the women's.
    static _IceBoundGender getGender(const Korvlib::Json& pools);
};

} // namespace Model
