// Makes a regular, boss or endless stage from its wave file. A file that is missing, or has no waves, is logged as an
// error, and gives a stage that cannot be won.
#pragma once

#include "data/StageInfo.h"

#include <memory>

namespace Model {

class RegularStage;

class StageFactory {
public:
    static std::unique_ptr<RegularStage> createStage(Data::StageInfo info);

    // The file that a stage of the campaign is made from.
    static std::string waveFileOf(Data::StageInfo info);
};

} // namespace Model
