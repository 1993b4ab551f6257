#include "engine/core/MissingAsset.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine {

MissingAsset::MissingAsset(std::string_view file, std::string_view detail)
    : std::runtime_error(detail.empty() ? fmt::format("{} is missing or damaged", file)
                                        : fmt::format("{} is missing or damaged ({})", file, detail)),
      m_file(file), m_detail(detail) {}

MissingAsset MissingAsset::namedIn(std::string_view where) const {
    return MissingAsset(m_file, m_detail.empty() ? fmt::format("named in {}", where)
                                                 : fmt::format("{}; named in {}", m_detail, where));
}

void MissingAsset::report(std::string_view what) const {
    log::error("{} is not shown: {}", what, this->what());
}

void reportLeftOut(std::string_view file, const BadEntry& bad, std::string_view what) {
    log::error("{}: {}; {} is left out", file, bad.what(), what);
}

} // namespace engine
