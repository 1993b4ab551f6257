// The thumbnail, background and name of each round, by its index from 0 to 11. Any other index gives null. The first
// use loads the sheet of thumbnails.
#pragma once

namespace UI {

class RoundResourceHelper {
public:
    static RoundResourceHelper& getInstance();

    RoundResourceHelper();

    const char* getRoundThumbTextureName(int round) const;
    const char* getRoundBackgroundFilePath(int round) const;

    // Also null when the string table lacks it.
    const char* getRoundName(int round) const;
};

} // namespace UI
