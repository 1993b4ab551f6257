// Makes a regular, boss or endless stage from its wave file. A file that is missing, has no waves, or holds one that
// the stage cannot play, is logged as an error, and gives a stage without waves: checkWaves refuses it.
#pragma once

#include "data/StageInfo.h"

#include <memory>
#include <string>

namespace Model {

class RegularStage;

class StageFactory {
public:
    static std::unique_ptr<RegularStage> createStage(Data::StageInfo info);

    // Throws engine::MissingAsset, naming the file and where in it, unless the stage's waves can be played. The
    // endless stages make their waves as they go, and need no file.
    static void checkWaves(Data::StageInfo info);

    // The file that a stage of the campaign is made from.
    static std::string waveFileOf(Data::StageInfo info);
};

} // namespace Model
