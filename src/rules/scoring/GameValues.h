// Every value of one game that an item, a game buff or a pet can modify, with its base.
#pragma once

#include "rules/Affectable.h"

namespace Data {

struct GameValues {
    using Value = Model::Affectable<int>;

    Value highScoreStart{0};
    Value scorePerCustomer{100};
    Value scoreAdditionRate{0}; // percent
    Value coinAdditionRate{0};  // percent

    Value resurgenceCoinBaseCost{500};
    Value resurgenceDiamondBaseCost{10};
    Value resurgenceFreeTimes{0};

    Value mistakeShield{0};
    Value heartLimit{1};
    Value heartLost{0};

    // Added to the weights of every slot of a wave.
    Value troubleRate{0};
    Value richRate{0};

    // Milliseconds added to a customer's patience and to the life of items.
    Value customerNormalTime{0};
    Value doorPlateTime{0};
    Value frozenIceTime{0};
    Value happyCandyTime{0};
    Value transformDoorTime{0};
    Value doubleScoreTime{0};
};

} // namespace Data
