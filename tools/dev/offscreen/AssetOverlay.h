// Lets a tool or a test put files of its own over the baked assets without touching them.
#pragma once

#include <filesystem>

namespace dev {

// Makes `folder` the asset folder, with a link to each baked asset that it does not hold itself. A file that is later
// written there with files::write replaces its link, and never the baked one.
void overlayAssets(const std::filesystem::path& folder);

} // namespace dev
