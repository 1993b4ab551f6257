#include "engine/core/MissingAsset.h"

#include <fmt/format.h>

namespace engine {

MissingAsset::MissingAsset(std::string_view file, std::string_view detail)
    : std::runtime_error(detail.empty() ? fmt::format("{} is missing or damaged", file)
                                        : fmt::format("{} is missing or damaged ({})", file, detail)),
      m_file(file) {}

} // namespace engine
