/*
 * Plays the change of league in two stages. setData() puts both cups, the texts and the background
 * in place and fetches the host's new picture, so it must come before playAnimation(). That sends
 * the new cup to the old one, and when it lands onCupMoved() goes on to celebrate() or
 * commiserate(). Without a change nothing moves, and the screen stays as setData() left it.
 */
#include "screens/social/league/LeagueLevelChangeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "screens/social/league/LeagueResourceHelper.h"
#include "ui/resources/SharedAssets.h"

namespace UI {

using namespace engine;
using Type = Data::LeagueLevelChangeData::Type;

namespace {

constexpr float kCupFlightSeconds = 0.8f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kMarkFadeSeconds = 0.3f;
// The three characters start at 0, 0.2 and 0.4 seconds, so the last one is in place after 0.4 +
// 0.5 = 0.9 seconds.
constexpr float kCharacterInterval = 0.2f;
constexpr float kCharacterRise = 50;
constexpr float kSweatFall = 30;
constexpr const char* kHostSheet = "img/LeagueHost.plist";

// Shows the sprite, transparent and that far above its place, and gives the move back.
Action* displace(Sprite& sprite, float height) {
    // Read before the sprite is moved, as this is where the returned action has to bring it back
    // to.
    const Point place = sprite.position();
    sprite.setVisible(true);
    sprite.setOpacity(0);
    sprite.setPositionY(place.y + height);
    return act::moveTo(kAppearSeconds, place);
}

void playCharAnimation(Sprite& sprite, float delay) {
    // A negative height starts the character 50 below its place. displace() acts at once and not
    // after the delay, so the character is already transparent and lowered while it waits.
    Action* rise = act::backOut(displace(sprite, -kCharacterRise));
    sprite.runAction(act::sequence({act::wait(delay), act::spawn({rise, act::fadeIn(kAppearSeconds)})}));
}

} // namespace

void LeagueLevelChangeLayer::bind(LayoutBinder& layout) {
    layout.member("m_mainLayer", m_mainLayer);
    layout.member("m_bg", m_bg);
    layout.member("m_cup", m_cup);
    layout.member("m_nextCup", m_nextCup);
    layout.member("m_host", m_host);
    layout.member("m_hostSweat", m_hostSweat);
    layout.member("m_levelDown", m_levelDown);
    layout.member("m_leagueName", m_leagueName);
    layout.member("m_addition", m_addition);
    layout.member("m_levelUpLayer", m_levelUpLayer);
    // The order in this array is the order in which the characters appear.
    layout.member("m_jin", m_bannerCharacters[0]);
    layout.member("m_ji", m_bannerCharacters[1]);
    layout.member("m_la", m_bannerCharacters[2]);
    layout.member("m_particleSystem", m_particleSystem);
    layout.member("m_btnShare", m_btnShare);
}

void LeagueLevelChangeLayer::setData(const Data::LeagueLevelChangeData& data) {
    m_data = data;
    // With no change and no former league, the current one stands in for it. Otherwise
    // initLeagueValues() would hide m_cup, and as no animation follows, its place would stay
    // empty.
    if (data.type == Type::None && data.previous == _league_id::None)
        m_data.previous = data.current;

    switch (data.type) {
    case Type::None:
    case Type::Promotion:
        m_bg->setFile("img/BigImg/bg_league_up.png");
        // Only fetched here; the host keeps the layout's picture until the cup has landed.
        m_hostsMood = &frameOf(kHostSheet, "img/LeagueHost/icon_league_up.png");
        m_btnShare->setVisible(true);
        break;
    case Type::Demotion:
        m_bg->setFile("img/BigImg/bg_league_down.png");
        m_hostsMood = &frameOf(kHostSheet, "img/LeagueHost/icon_league_down.png");
        m_btnShare->setVisible(false);
        break;
    default: break; // A kind of change that is not known here keeps the layout's picture.
    }
    initLeagueValues();
}

// Reads m_data.previous, so it has to run after setData() has settled that value.
void LeagueLevelChangeLayer::initLeagueValues() {
    m_addition->setString(LeagueResourceHelper::additionById(m_data.current));
    m_leagueName->setString(LeagueResourceHelper::nameById(m_data.current));
    m_nextCup->setFrame(LeagueResourceHelper::imgPathById(m_data.current));
    m_cup->setFrame(LeagueResourceHelper::imgPathById(m_data.previous));
    m_cup->setVisible(m_data.previous != _league_id::None);
    m_particleSystem->setVisible(false);
}

void LeagueLevelChangeLayer::playAnimation() {
    if (m_data.type == Type::None)
        return;
    m_nextCup->setVisible(true);
    // m_cup marks the landing place even when it is hidden because there was no former league.
    Action* flight = act::exponentialIn(act::moveTo(kCupFlightSeconds, m_cup->position()));
    // The flight and the fade both take 0.8 seconds, and the call comes after both are done.
    m_nextCup->runAction(act::sequence(
        {act::spawn({flight, act::fadeIn(kCupFlightSeconds)}), act::call(this, &LeagueLevelChangeLayer::onCupMoved)}));
}

void LeagueLevelChangeLayer::onCupMoved() {
    // The new cup now lies in the same place, and the old one would show behind it.
    m_cup->setVisible(false);
    // Other kinds of change end here. They have no picture set for the host, so m_hostsMood must
    // not be used for them.
    if (m_data.type == Type::Promotion)
        celebrate();
    else if (m_data.type == Type::Demotion)
        commiserate();
}

void LeagueLevelChangeLayer::celebrate() {
    m_particleSystem->setVisible(true);
    m_host->setFrame(*m_hostsMood);
    m_levelUpLayer->setVisible(true);
    float delay = 0;
    for (Sprite* character : m_bannerCharacters) {
        playCharAnimation(*character, delay);
        delay += kCharacterInterval;
    }
}

void LeagueLevelChangeLayer::commiserate() {
    m_host->setFrame(*m_hostsMood);
    // The sweat starts 30 above its place and falls into it while it fades in.
    m_hostSweat->runAction(act::spawn({displace(*m_hostSweat, kSweatFall), act::fadeIn(kAppearSeconds)}));
    m_levelDown->setVisible(true);
    // Made transparent first, so that the fade starts from nothing and the mark does not flash up.
    m_levelDown->setOpacity(0);
    m_levelDown->runAction(act::fadeIn(kMarkFadeSeconds));
}

} // namespace UI
