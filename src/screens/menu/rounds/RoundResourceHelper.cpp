#include "screens/menu/rounds/RoundResourceHelper.h"

#include "data/StageInfo.h"
#include "engine/core/MissingAsset.h"
#include "engine/core/Singleton.h"
#include "engine/render/SpriteFrame.h"
#include "korvlib/text/StringHelper.h"

#include <array>
#include <utility>

namespace UI {

namespace {

struct RoundResources {
    const char* thumbnail;
    const char* background;
    const char* nameKey;
};

constexpr std::array<RoundResources, Data::StageInfo::kRoundCount> kRounds{{
    {"img/RoundThumb/pirate.png", "img/GameScene/pirate/background.png", "round_name_pirate"},
    {"img/RoundThumb/china.png", "img/GameScene/chinese/background.png", "round_name_china"},
    {"img/RoundThumb/finland.png", "img/GameScene/finland/background.png", "round_name_finland"},
    {"img/RoundThumb/forest.png", "img/GameScene/forest/background.png", "round_name_forest"},
    {"img/RoundThumb/candy.png", "img/GameScene/candy/background.png", "round_name_candy"},
    {"img/RoundThumb/turkey.png", "img/GameScene/turkey/background.png", "round_name_turkey"},
    {"img/RoundThumb/tribe.png", "img/GameScene/tribe/background.png", "round_name_tribe"},
    {"img/RoundThumb/roman.png", "img/GameScene/roman/background.png", "round_name_roman"},
    {"img/RoundThumb/southkorea.png", "img/GameScene/southkorea/background.png", "round_name_southkorea"},
    {"img/RoundThumb/japan.png", "img/GameScene/japan/background.png", "round_name_japan"},
    {"img/RoundThumb/russia.png", "img/GameScene/russia/background.png", "round_name_russia"},
    {"img/RoundThumb/alien.png", "img/GameScene/alien/background.png", "round_name_alien"},
}};

bool isRound(int round) {
    return round >= 0 && round < std::ssize(kRounds);
}

} // namespace

RoundResourceHelper& RoundResourceHelper::getInstance() {
    return engine::singleton<RoundResourceHelper>();
}

// The sheet is loaded ahead of the thumbnail's frame. One that cannot be read is named by the screen that shows the
// thumbnail, which is refused for it: told here as well, it would be told twice.
const char* RoundResourceHelper::getRoundThumbTextureName(int round) {
    if (!std::exchange(m_thumbnailsAsked, true)) {
        try {
            engine::SpriteFrameCache::shared().addSheet("img/RoundThumb.plist");
        } catch (const engine::MissingAsset&) {
            // Named by the screen that needs it, as it looks for the thumbnail.
        }
    }
    return isRound(round) ? kRounds[round].thumbnail : nullptr;
}

const char* RoundResourceHelper::getRoundBackgroundFilePath(int round) const {
    return isRound(round) ? kRounds[round].background : nullptr;
}

const char* RoundResourceHelper::getRoundName(int round) const {
    const std::string* name =
        isRound(round) ? StringHelper::sharedStringHelper().findString(kRounds[round].nameKey) : nullptr;
    return name ? name->c_str() : nullptr;
}

} // namespace UI
