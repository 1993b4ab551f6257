// Turn the arrays of a wave file into waves, in file order. A missing array gives none, and a missing number reads as
// 0. A value that the stage cannot play (anything but a list where a list belongs, a customer that no door lets in, an
// item that no stage uses or a door that it has not, a weight or a rate out of its range, an item wave with nothing to
// draw or a window below 0, an ice phase that ices no pool, hit points or a wave's delay beyond what a stage is meant
// to last, a time of the boss below 0 or longer than a stage waits for anything, an ice that ends before it begins)
// throws Korvlib::BadEntry, which names it from `where`, the array's place in the file.
#pragma once

#include "korvlib/config/Json.h"
#include "rules/waves/BossStageDarkData.h"
#include "rules/waves/Waves.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Model {

struct RegularWaveParser {
    static std::vector<CustomerRegularWave> getWaves(const Korvlib::Json& waves, std::string_view where = "waves");
};

struct ItemWaveParser {
    static std::vector<ItemWave> getWaves(const Korvlib::Json& waves, std::string_view where = "waves");
    // Throws as getWaves does, and draws nothing.
    static void check(const Korvlib::Json& waves, std::string_view where = "waves");
};

struct BonusWaveParser {
    static std::vector<CustomerBonusWave> getWaves(const Korvlib::Json& waves, std::string_view where = "waves");
};

struct BossWaveParser {
    static std::vector<IceBoundWave> getIceBoundWaves(const Korvlib::Json& phases, std::string_view where = "icebound");

    // Only the first element counts.
    static std::optional<BossStageDarkData> getBossStageDarkData(const Korvlib::Json& putOut,
                                                                 std::string_view where = "putout");

    // 0 stands for the men's pool, and any other number for the women's.
    static _IceBoundGender getGender(const Korvlib::Json& pools, std::string_view where);
    // From 1 up.
    static int getHitPoints(const Korvlib::Json& hitPoints, std::string_view where = "hp");
};

} // namespace Model
