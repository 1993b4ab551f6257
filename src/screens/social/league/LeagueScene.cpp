/*
 * Prepares one of three views and moves between them through m_state, which the animation hooks
 * read to choose what slides and what happens next. A player with league 0 gets the introduction
 * without any request. For others initUI makes the standings layer but leaves it unattached, and
 * the last-week reply decides whether it goes in at once or after the ceremony. When the ceremony
 * has slid out, raiseExitedEvent swaps in the standings instead of leaving the scene.
 */
#include "screens/social/league/LeagueScene.h"

#include "engine/actions/Actions.h"
#include "korvlib/text/StringHelper.h"
#include "online/clients/RankClients.h"
#include "platform/sdk/ShareHelper.h"
#include "player/GlobalData.h"
#include "screens/social/league/LeagueLayers.h"
#include "screens/social/league/LeagueLevelChangeLayer.h"
#include "screens/social/league/LeagueResourceHelper.h"
#include "screens/social/shared/ClickSound.h"
#include "ui/resources/LayoutFileHelper.h"

namespace Controller {

using namespace engine;
using UI::LayoutFileHelper;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kEveryone = 100; // Percent.
constexpr const char* kScreenshotFile = "screenshot_league_promotion.jpg";

int ownLeague() {
    return Data::GlobalData::sharedGlobalData().getLeagueId();
}

std::string leagueName(int id) {
    return UI::LeagueResourceHelper::nameById(static_cast<_league_id>(id));
}

} // namespace

LeagueScene::LeagueScene() = default;
LeagueScene::~LeagueScene() = default;

// The scene is the owner of three layouts, so the two layers are optional: the introduction uses
// m_mainLayer and the standings m_listMainLayer.
void LeagueScene::bind(LayoutBinder& layout) {
    layout.optionalMember("m_mainLayer", m_mainLayer);
    layout.optionalMember("m_listMainLayer", m_listMainLayer);
    layout.handler("onLevelChangeBtnCloseUpInside",
                   UI::withClickSound(this, &LeagueScene::onLevelChangeBtnCloseUpInside));
    layout.handler("onBtnShareUpInside", UI::withClickSound(this, &LeagueScene::onBtnShareUpInside));
}

void LeagueScene::initData() {
    if (ownLeague() == 0)
        return raiseInitDataDoneEvent();

    // The 2 matches the two requests posted below, last week's result and the list.
    auto& client = makePreparingClient<Model::LeagueClient>(2);
    client.lastWeekEvent.connect(this, &LeagueScene::onLeagueLastWeekSlot);
    client.leagueListEvent.connect(this, [this](const Data::LeagueListData& data) {
        // m_listLayer is made by initUI, so that must have run before this reply is handled.
        m_listLayer->setData(data);
        raiseInitDataDoneEvent();
    });

    const std::uint32_t uid = Data::GlobalData::sharedGlobalData().getUid();
    client.postLastWeekInfo(uid);
    client.postList(uid);
}

void LeagueScene::initUI() {
    if (ownLeague() == 0) {
        // m_state keeps its initial NotInvolved here, so initLeftNodes picks m_mainLayer.
        addChild(&LayoutFileHelper::create("LeagueNotInvolved", this));
        return raiseInitUIDoneEvent();
    }
    m_state = State::Standings;
    // Raising the done event is left to the last-week reply, which tells which view comes first.
    m_listLayer = &LayoutFileHelper::create<UI::LeagueListLayer>("LeagueList", this);
}

void LeagueScene::onLeagueLastWeekSlot(const Data::StructLeagueLastWeek& reply) {
    if (!reply.changed)
        return showStandings();

    m_state = State::LevelChange;
    const bool built = prepareStep([&] {
        m_levelChangeLayer = &LayoutFileHelper::create<UI::LeagueLevelChangeLayer>("LeagueLevelChange", this);
        m_levelChangeLayer->setData({.type = static_cast<Data::LeagueLevelChangeData::Type>(reply.changeKind),
                                     .previous = static_cast<_league_id>(reply.oldLeagueId),
                                     .current = static_cast<_league_id>(reply.newLeagueId),
                                     .percentage = reply.value});
        addChild(m_levelChangeLayer);
    });
    // If the ceremony couldn't be built, the UI isn't reported as ready.
    if (built)
        raiseInitUIDoneEvent();
}

void LeagueScene::showStandings() {
    m_state = State::Standings;
    addChild(m_listLayer);
    raiseInitUIDoneEvent();
}

// The ceremony gives no left node; its two halves come from the next two methods.
void LeagueScene::initLeftNodes(Nodes& nodes) {
    if (m_state != State::LevelChange)
        nodes.push_back(m_state == State::Standings ? m_listMainLayer : m_mainLayer);
}

void LeagueScene::initTopNodes(Nodes& nodes) {
    if (m_state == State::LevelChange)
        nodes.push_back(m_levelChangeLayer->getUpNode());
}

void LeagueScene::initBottomNodes(Nodes& nodes) {
    if (m_state == State::LevelChange)
        nodes.push_back(m_levelChangeLayer->getDownNode());
}

// Back-out easing runs a little past the place and then settles on it.
Action* LeagueScene::enterVertically(Point place) const {
    return act::backOut(act::moveTo(kSlideSeconds, place));
}

// The ceremony's entrance isn't passed to the base class; that event waits for the standings.
void LeagueScene::raiseEnteredEvent() {
    if (m_state == State::LevelChange)
        m_levelChangeLayer->playAnimation();
    else
        SceneBase::raiseEnteredEvent();
}

void LeagueScene::raiseExitedEvent() {
    if (m_state != State::LevelChange)
        return SceneBase::raiseExitedEvent();
    m_levelChangeLayer->removeFromParent();
    // This sets m_state to Standings before the enter animation, because raiseEnteredEvent would
    // otherwise start the ceremony again.
    showStandings();
    playEnterAnimation();
}

// Only starts the slide out; raiseExitedEvent does the swap afterwards.
void LeagueScene::onLevelChangeBtnCloseUpInside() {
    playExitAnimation();
}

void LeagueScene::onBtnShareUpInside() {
    const int league = ownLeague();
    if (league == 0)
        return;
    // Needs the ceremony's layer, whose percentage is turned round for the text: 15 gives 100 - 15
    // = 85.
    const std::string text =
        localized("share_league_promotion", leagueName(league), kEveryone - m_levelChangeLayer->getData().percentage,
                  leagueName(league - 1), localized("download_url"));
    // The picture is taken before the share layer is asked for, as that layer is given the file's
    // name.
    Utils::ShareHelper::screenShotScene(kScreenshotFile);
    Utils::ShareHelper::showShareLayer(text, kScreenshotFile);
}

} // namespace Controller
