// The thumbnail, background and name of each round, by its index from 0 to 11. Any other index gives null. The first
// thumbnail asked for loads the sheet of thumbnails.
#pragma once

namespace UI {

class RoundResourceHelper {
public:
    static RoundResourceHelper& getInstance();

    const char* getRoundThumbTextureName(int round);
    const char* getRoundBackgroundFilePath(int round) const;

    // Also null when the string table lacks it.
    const char* getRoundName(int round) const;

private:
    bool m_thumbnailsAsked = false;
};

} // namespace UI
