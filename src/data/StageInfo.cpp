/*
 * Turns the zero-based stage numbers into a name, 0 and 3 reading "1-4", and steps to the stage
 * after.
 */
#include "data/StageInfo.h"

#include "korvlib/errors/ErrorHook.h"

#include <fmt/format.h>

namespace Data {

std::string StageInfo::getName() const {
    return fmt::format("{}-{}", m_stageIndex + 1, m_section + 1);
}

StageInfo StageInfo::nextStage() const {
    kv::check(hasNextStage());
    return isBossStage() ? StageInfo(m_stageIndex + 1, 0) : StageInfo(m_stageIndex, m_section + 1);
}

} // namespace Data
