/*
 * Plays the game from launch to a named place and tells in a short string where the player ended
 * up. The reach functions build on each other: main menu, stage chooser, stage, then a stage under
 * way. Each gives false at the first step that fails, and the place's function then answers with
 * whereIs, the class name of the scene on top. playerPlaces pairs each function with the goal
 * string it gives on success, so the two have to be changed together.
 */
#include "dev/game/Places.h"

#include "data/StageInfo.h"
#include "dev/game/AutoPlayer.h"
#include "dev/game/Game.h"
#include "dev/game/Road.h"
#include "dev/game/Stages.h"
#include "dev/game/WayOut.h"
#include "engine/controls/EditBox.h"
#include "player/UserDataHelper.h"
#include "rules/RegularGame.h"
#include "screens/menu/rounds/RoundChooserLayer.h"
#include "screens/menu/rounds/RoundChooserScene.h"
#include "screens/menu/settings/SettingScene.h"
#include "screens/menu/title/ExitDialogs.h"
#include "screens/social/worldrank/NameLayer.h"
#include "screens/social/worldrank/WorldRankLayer.h"
#include "screens/stage/overlays/PauseLayer.h"
#include "screens/stage/result/EndlessRankScene.h"
#include "screens/stage/result/GameResultLayer.h"
#include "screens/stage/scene/GameScene.h"
#include "screens/stage/tutorial/GuideItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace dev {

using namespace Controller;
using Data::StageInfo;

namespace {

constexpr float kResultSeconds = 3;
// The longest that a stage or an item tip may take to show; waitUntil goes on as soon as its
// condition holds.
constexpr float kOpensSeconds = 15;
constexpr float kBackgroundSeconds = 1;
constexpr int kScoreBeforePause = 500;
// Round and section both count from 0, so this is the third section of the first round.
constexpr StageInfo kPlainStage{0, 2};
constexpr StageInfo kItemTipStage{1, 0};
constexpr std::string_view kPlayerName = "泡泡掌柜";

// Where the player is: the scene on top, as its class is named; "nothing" before the first one.
std::string whereIs() {
    Controller::SceneBase* scene = SceneManager::sharedSceneManager().currentScene();
    if (!scene)
        return "nothing";
    const std::string name = className(typeid(*scene));
    // Drops the namespace: "Controller::GameScene" gives "GameScene". Without a colon, rfind gives
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

// From the main menu of a save that has come as far as that stage, and has seen the story.
bool reachStageChooser(Game& game, StageInfo stage) {
    if (!reachMainMenu(game))
        return false;
    Utils::UserDataHelper& saved = Utils::UserDataHelper::getInstance();
    // The save is changed after the launch but before the start button is tapped, since that tap
    // has to lead to the round chooser and not to the story.
    saved.setFirstStartUp(false);
    saved.setMaxStageUnlocked(stage.getStageIndex(), stage.getSection());
    game.tapIfShown(game.find("m_btnStart"));
    if (!game.waitForScene<RoundChooserScene>())
        return false;
    if (auto* rounds = game.find<UI::RoundChooserLayer>()) {
        // Scrolls to the round's card first, because chooseRound taps the card where it is and
        // does no scrolling itself.
        rounds->setContentOffsetByTag(stage.getStageIndex());
        game.settle();
    }
    // A stage's own part begins with its round: its group, its waves, its customers' moods and its sounds.
    game.arrive();
    // Rounds are tagged by their index, so the stage index serves both for the scrolling and for
    // the choice.
    return chooseRound(game, stage.getStageIndex());
}

// Through the endless board for an endless stage.
bool reachStage(Game& game, StageInfo stage) {
    if (!reachStageChooser(game, stage))
        return false;
    // An ordinary section opens its stage at once. The endless one opens its board first, and the
    // stage starts from the button there.
    if (!stage.isEverStage())
        return chooseSection(game, stage.getSection());
    const engine::Node* buttons = game.find("m_labelButtons");
    // A missing menu or button becomes a null node here, and the wait for the board then settles
    // the result.
    game.tapIfShown(buttons ? buttons->childByTag(stage.getSection()) : nullptr);
    if (!game.waitForScene<EndlessRankScene>())
        return false;
    game.tapIfShown(game.find("m_startButton"));
    if (!game.waitUntil([&] { return game.isAt<GameScene>(); }, kOpensSeconds))
        return false;
    game.frames();
    return true;
}

std::string playStage(Game& game, StageInfo stage, bool toWin) {
    if (!reachStage(game, stage))
        return whereIs();
    try {
        // An idle player serves nobody, which is how a stage gets lost.
        const AutoPlayer::Result result = AutoPlayer(game, {.idle = !toWin}).play();
        game.wait(kResultSeconds);
        if (stage.isEverStage())
            return game.isAt<EndlessRankScene>() ? "ended" : whereIs();
        // The result screen has to be there before won or lost counts; otherwise the answer is the
        // scene where the player is stuck. A stage meant to be won but lost gives "lost", which
        // differs from its goal.
        if (!game.find<UI::GameResultLayer>())
            return whereIs();
        return result.won ? "won" : "lost";
    } catch (const AutoPlayer::Stalled&) {
        // Only a stall becomes an answer; other exceptions go on to the caller.
        return "stalled";
    }
}

Place stagePlace(StageInfo stage, bool toWin) {
    // An endless stage has one end, whatever toWin says.
    const std::string_view end = stage.isEverStage() ? "ended" : toWin ? "won" : "lost";
    // The lambda copies stage and toWin, as it is played long after this call has returned.
    return {fmt::format("stage/{}/{}", stage.getName(), end), PlaceKind::Stage, std::string(end),
            [=](Game& game, ScriptedServer&) { return playStage(game, stage, toWin); }};
}

// A stage under way, some customers served.
bool reachPlay(Game& game, StageInfo stage) {
    if (!reachStage(game, stage))
        return false;
    skipOpening(game);
    const Data::GameData& data = game.get<GameScene>().getGame().getGameData();
    // Some score is needed so that the stage is caught in the middle of play, with its opening
    // over.
    serveUntil(game, [&data] { return data.getScore() >= kScoreBeforePause; });
    return true;
}

std::string pause(Game& game, ScriptedServer&) {
    if (!reachPlay(game, kPlainStage))
        return whereIs();
    game.arrive();
    game.tapIfShown(game.find("m_pause"));
    return game.find<UI::PauseLayer>() ? "paused" : whereIs();
}

std::string resume(Game& game, ScriptedServer& server) {
    // Builds on pause, and hands on its answer unchanged if the pause menu did not come.
    if (std::string reached = pause(game, server); reached != "paused")
        return reached;
    game.tapIfShown(game.find("m_btnResume"));
    return game.get<GameScene>().getGame().isRunning() ? "running" : "still paused";
}

std::string background(Game& game, ScriptedServer&) {
    if (!reachPlay(game, kPlainStage))
        return whereIs();
    game.arrive();
    // No pause button is tapped here: the pause menu has to come from leaving the game and
    // returning to it.
    game.background();
    game.wait(kBackgroundSeconds);
    game.foreground();
    game.settle();
    return game.find<UI::PauseLayer>() ? "paused" : whereIs();
}

std::string itemTips(Game& game, ScriptedServer&) {
    if (!reachStage(game, kItemTipStage))
        return whereIs();
    game.arrive();
    // The tip is awaited before the opening is skipped, so "tipped" means that one was really on
    // screen.
    if (!game.waitUntil([&] { return game.find<UI::GuideItem>() != nullptr; }, kOpensSeconds))
        return whereIs();
    skipOpening(game);
    return "tipped";
}

std::string endlessBoard(Game& game, ScriptedServer&) {
    const StageInfo endless{0, StageInfo::kEverSection};
    if (!reachStageChooser(game, endless))
        return whereIs();
    const engine::Node* buttons = game.find("m_labelButtons");
    // Stops at the board, where reachStage would go on to tap the start button.
    game.tapIfShown(buttons ? buttons->childByTag(endless.getSection()) : nullptr);
    return game.waitForScene<EndlessRankScene>() ? "endless board" : whereIs();
}

// A player with a name goes straight to the rank; one without is asked for it first.
std::string worldRank(Game& game, bool named) {
    if (!reachMainMenu(game))
        return whereIs();
    game.arrive();
    game.tapIfShown(game.find("m_btnRank"));
    auto* dialog = game.find<UI::NameLayer>();
    // Three cases end here: a dialog that was wanted, no dialog for a nameless player, and no
    // dialog for a named one. Only a named player who is asked goes on to type.
    if (!named || !dialog)
        return dialog ? "name dialog" : whereIs();
    // As a new player: the name goes to the server, whose rank then holds the player's own row.
    game.tapIfShown(game.find<engine::EditBox>());
    game.type(kPlayerName);
    game.tapIfShown(game.find("m_confirmButton"));
    game.wait(1);
    return game.find<UI::WorldRankLayer>() ? "world rank" : whereIs();
}

std::string settings(Game& game, ScriptedServer&) {
    if (!reachMainMenu(game))
        return whereIs();
    game.arrive();
    game.tapIfShown(game.find("m_btnSettings"));
    // Success has no word of its own: the goal is the scene's class name, which about also
    // compares with before it goes on.
    return whereIs();
}

std::string about(Game& game, ScriptedServer& server) {
    if (std::string reached = settings(game, server); reached != "SettingScene")
        return reached;
    game.tapIfShown(game.find("m_btnAbout"));
    return whereIs();
}

std::string exitDialog(Game& game, ScriptedServer&) {
    if (!reachMainMenu(game))
        return whereIs();
    game.arrive();
    game.back();
    game.settle();
    return game.find<UI::ExitGameLayer>() ? "exit dialog" : whereIs();
}

} // namespace

std::string_view nameOf(PlaceKind kind) {
    // In the order of PlaceKind, whose value is the index; a value past the end makes at() throw.
    constexpr std::array kNames{"road", "stage", "reachable", "gallery"};
    return kNames.at(static_cast<std::size_t>(kind));
}

Places playerPlaces() {
    Places places{{"road", PlaceKind::Road, std::string(nameOf(Leg::Result)),
                   [](Game& game, ScriptedServer&) { return std::string(nameOf(playRoad(game))); }}};
    // Walks the rounds in order and the sections within each, which keeps the list stable. An
    // ordinary stage gives two places, won and then lost, and an endless one gives a single place.
    for (int round = 0; round < StageInfo::kRoundCount; ++round) {
        for (int section = 0; section < StageInfo::kSectionCount; ++section) {
            const StageInfo stage{round, section};
            places.push_back(stagePlace(stage, true));
            if (!stage.isEverStage())
                places.push_back(stagePlace(stage, false));
        }
    }
    // Holds places by reference, so it may be used only inside this function.
    const auto reachable = [&places](std::string name, std::string goal,
                                     std::function<std::string(Game&, ScriptedServer&)> play) {
        places.push_back({std::move(name), PlaceKind::Reachable, std::move(goal), std::move(play)});
    };
    reachable("pause", "paused", pause);
    reachable("pause/resume", "running", resume);
    reachable("background", "paused", background);
    reachable("item-tips", "tipped", itemTips);
    reachable("endless-board", "endless board", endlessBoard);
    reachable("world-rank", "world rank", [](Game& game, ScriptedServer&) { return worldRank(game, true); });
    reachable("world-rank/name", "name dialog", [](Game& game, ScriptedServer&) { return worldRank(game, false); });
    reachable("settings", "SettingScene", settings);
    reachable("about", "AboutScene", about);
    reachable("exit-dialog", "exit dialog", exitDialog);
    return places;
}

} // namespace dev
