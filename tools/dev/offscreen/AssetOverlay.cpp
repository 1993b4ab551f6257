/*
 * Mirrors the tree of baked assets into another folder with symbolic links, then makes that the
 * asset folder.
 */
#include "dev/offscreen/AssetOverlay.h"

#include "engine/io/Files.h"

namespace dev {

namespace fs = std::filesystem;

void overlayAssets(const fs::path& folder) {
    const fs::path baked = engine::files::assetFolderOfProgram();
    fs::create_directories(folder);
    // A folder is visited before its contents, so each link finds its parent already made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
        const fs::path place = folder / entry.path().lexically_relative(baked);
        if (entry.is_directory())
            fs::create_directories(place);
        else if (!fs::exists(place))
            fs::create_symlink(entry.path(), place);
    }
    engine::files::setAssetFolder(folder);
}

} // namespace dev
