/*
 * Maps a round to its villain through a fixed table and builds the tips shown before the fight.
 * The picture key, the speaker's name and the speaker's status all follow from getBossType, while
 * the message is looked up by the round number itself.
 */
#include "screens/stage/boss/BossGuiderTipsFactory.h"

#include "korvlib/text/StringHelper.h"
#include "screens/stage/tutorial/GuideTips.h"

#include <array>

namespace UI {

BossType BossGuiderTipsFactory::getBossType(int roundIndex) {
    using enum BossType;
    static constexpr std::array kBosses{Kappa, Death, Kappa, Death, NoFace, Giant, Giant, Death, NoFace, Death};
    // A negative index becomes a huge unsigned number, so the one comparison below covers both
    // ends: -1 and 10 both give the kappa.
    const auto index = static_cast<std::size_t>(roundIndex);
    return index < kBosses.size() ? kBosses[index] : Kappa;
}

const char* BossGuiderTipsFactory::getBossName(int roundIndex) {
    switch (getBossType(roundIndex)) {
    case BossType::Death: return "death";
    case BossType::Giant: return "giant";
    case BossType::NoFace: return "noface";
    case BossType::Kappa: break;
    }
    return "kappa";
}

GuideTips* BossGuiderTipsFactory::getBossGuiderTips(int roundIndex) {
    GuideTips* tips = GuideTips::create();
    if (!tips)
        return nullptr;
    tips->setGuiderName(getGuiderName(roundIndex));
    tips->setMessage(getGuiderMsg(roundIndex));
    tips->setGuiderStatus(static_cast<_GuiderStatus>(getBossType(roundIndex)));
    return tips;
}

std::string BossGuiderTipsFactory::getGuiderName(int roundIndex) {
    const std::string* name = StringHelper::sharedStringHelper().findString(getBossName(roundIndex));
    // A missing name gives an empty string, without a lone colon.
    return name ? *name + ":" : std::string();
}

std::string BossGuiderTipsFactory::getGuiderMsg(int roundIndex) {
    return localized(fmt::format("guide_boss_tips_{}", roundIndex));
}

} // namespace UI
