/*
 * Turns the league's data into the texts and pictures of the table cells. A cell's bind() fetches
 * its nodes from the layout, and setData() then fills them, so binding has to come first.
 * LeaguePlayerCell does the part that the two kinds of player row share, and they add their own
 * nodes to it. Since a table may use a cell again for another entry, setData() sets both outcomes
 * of each choice, such as a medal shown or hidden.
 */
#include "screens/social/league/LeagueCells.h"

#include "engine/text/BitmapLabel.h"
#include "korvlib/text/StringHelper.h"
#include "korvlib/time/TimeHelper.h"
#include "player/GlobalData.h"
#include "screens/social/league/LeagueResourceHelper.h"
#include "ui/widgets/Avatars.h"

#include <array>

namespace UI {

using namespace engine;

namespace {

constexpr std::array kMedals{"img/League/icon_1st.png", "img/League/icon_2nd.png", "img/League/icon_3rd.png"};
constexpr Color kOwnNameColor = Color::hex(0x7e4b00);
constexpr Color kOtherNameColor = Color::hex(0x007698);
constexpr int kEveryone = 100; // Percent.

// Gives the time in a single unit. Below a minute the text carries no number. The day case leaves
// the switch, so that the function returns a text on every path.
std::string describeTimeLeft(unsigned seconds) {
    using enum Utils::_COUNT_DOWN_;
    const Utils::TimeHelper::Span span = Utils::TimeHelper::getCountdownTypeWithin(seconds);
    switch (span.unit) {
    case COUNT_DOWN_SECOND: return localized("league_top_cell_count_down_less_than_1min");
    case COUNT_DOWN_MINUTE: return localized("league_top_cell_count_down_min", span.value);
    case COUNT_DOWN_HOUR: return localized("league_top_cell_count_down_hour", span.value);
    case COUNT_DOWN_DAY: break;
    }
    return localized("league_top_cell_count_down_day", span.value);
}

// A place is shown as it is. Otherwise the position is a percentage, counted from the nearer end:
// 30 reads as the front 30, 50 still as the front 50, and 80 as the back 100 - 80 = 20.
std::string describePosition(const Data::LeagueListItemData& entry) {
    const int position = entry.position;
    if (entry.displayType == Data::LeagueListItemData::DisplayType::Place)
        return localized("league_top_self_cell_title_number", position);
    if (position > kEveryone / 2)
        return localized("league_top_self_cell_title_back", kEveryone - position);
    return localized("league_top_self_cell_title_front", position);
}

} // namespace

void LeagueTitleCell::bind(LayoutBinder& layout) {
    layout.member("m_cup", m_cup);
    layout.member("m_title", m_title);
    layout.member("m_countDown", m_countDown);
    layout.member("m_addition", m_addition);
}

void LeagueTitleCell::setData(_league_id id, unsigned secondsLeft) {
    m_cup->setFrame(LeagueResourceHelper::imgPathById(id));
    m_title->setString(localized("league_top_cell_title", LeagueResourceHelper::nameById(id)));
    m_addition->setString(LeagueResourceHelper::additionById(id));
    m_countDown->setString(describeTimeLeft(secondsLeft));
}

void LeaguePlayerCell::bind(LayoutBinder& layout) {
    layout.member("m_avatar", m_avatar);
    layout.member("m_petAvatar", m_petAvatar);
    layout.member("m_score", m_score);
}

void LeaguePlayerCell::showPlayer(const Data::LeagueListItemData& entry) {
    m_avatar->setData(entry.uid, entry.avatarUrl);
    m_petAvatar->setData(entry.petId, entry.petLevel);
    m_score->setString(std::to_string(entry.score));
}

void LeagueTopSelfCell::bind(LayoutBinder& layout) {
    LeaguePlayerCell::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_subTitle", m_subTitle);
}

void LeagueTopSelfCell::setData(const Data::LeagueListItemData& entry) {
    showPlayer(entry);
    const Model::League league = LeagueResourceHelper::leagueById(entry.leagueId);
    // A league with an upgrade rate of zero shows its draw rate instead.
    m_subTitle->setString(league.getUpgradeRate() != 0
                              ? localized("league_top_self_cell_subtitle_upgrade", league.getUpgradeRate())
                              : localized("league_top_self_cell_subtitle_draw", league.getDrawRate()));
    m_title->setString(describePosition(entry));
}

void LeagueRankCell::bind(LayoutBinder& layout) {
    // Without the call to the base, the avatars and the score would stay null and showPlayer()
    // would fail on them.
    LeaguePlayerCell::bind(layout);
    layout.member("m_bg", m_bg);
    layout.member("m_name", m_name);
    layout.member("m_rank", m_rank);
    layout.member("m_rankIcon", m_rankIcon);
}

void LeagueRankCell::setData(const Data::LeagueListItemData& entry) {
    // The player's own row is recognised by its uid, not by its place.
    setIsSelf(entry.uid == Data::GlobalData::sharedGlobalData().getUid());
    showPlayer(entry);
    m_name->setString(entry.name);
    setRank(entry.position);
}

// Sets the background, font and colour for both cases, because a row that showed the player may
// next show someone else.
void LeagueRankCell::setIsSelf(bool isSelf) {
    m_bg->setFrame(isSelf ? "img/League/bg_cell_oneself.png" : "img/League/bg_cell_others.png");
    m_score->setFontFile(isSelf ? "fonts/rank_number_self.fnt" : "fonts/rank_number.fnt");
    m_name->setColor(isSelf ? kOwnNameColor : kOtherNameColor);
}

// Place 2 shows kMedals[1] and hides the number; place 4 shows the number and hides the medal. A
// place below 1 shows neither, and the check also keeps the index within the array.
void LeagueRankCell::setRank(int place) {
    const bool hasMedal = place >= 1 && place <= std::ssize(kMedals);
    m_rankIcon->setVisible(hasMedal);
    m_rank->setVisible(place > std::ssize(kMedals));
    m_rank->setString(std::to_string(place));
    if (hasMedal)
        m_rankIcon->setFrame(kMedals[place - 1]);
}

void LeagueLevelCell::bind(LayoutBinder& layout) {
    layout.member("m_cup", m_cup);
    layout.member("m_avatarLayer", m_avatarLayer);
    layout.member("m_avatar", m_avatar);
    layout.member("m_addition", m_addition);
}

void LeagueLevelCell::onNodeLoaded(Node*) {
    m_avatar->setTouchEnable(false);
}

void LeagueLevelCell::setData(_league_id id, const std::string& avatarUrl) {
    m_cup->setFrame(LeagueResourceHelper::imgPathById(id));
    m_addition->setString(LeagueResourceHelper::additionById(id));
    // An empty address hides the mark. The avatar is filled all the same, which does no harm while
    // its layer is hidden.
    m_avatarLayer->setVisible(!avatarUrl.empty());
    m_avatar->setData(Data::GlobalData::sharedGlobalData().getUid(), avatarUrl);
}

} // namespace UI
