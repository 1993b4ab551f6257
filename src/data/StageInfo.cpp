#include "data/StageInfo.h"

#include <fmt/format.h>

namespace Data {

std::string StageInfo::getName() const {
    return fmt::format("{}-{}", m_stageIndex + 1, m_section + 1);
}

} // namespace Data
