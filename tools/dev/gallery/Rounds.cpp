#include "dev/gallery/Gallery.h"
#include "dev/game/Stages.h"
#include "rules/RegularGame.h"
#include "screens/stage/customers/BaseCustomerSprite.h"

#include <fmt/format.h>

namespace dev {

using Data::StageInfo;

namespace {

constexpr int kMidGameScore = 1500;
constexpr std::size_t kCrowd = 5;
constexpr float kSecondsToSpreadOut = 1.5f;

// The endless stage has the same waves in every round, so the pictures differ only in their scenery.
void playRound(Game& game, int round) {
    const Data::GameData& data = startStage(game, {round, StageInfo::kEverSection}).getGame().getGameData();
    serveUntil(game, [&data] { return data.getScore() > kMidGameScore; });
    game.waitUntil([&game] { return game.findAll<UI::BaseCustomerSprite>().size() >= kCrowd; }, 4);
    game.wait(kSecondsToSpreadOut);
}

} // namespace

Exhibits roundExhibits() {
    Exhibits exhibits;
    for (int round = 0; round < StageInfo::kRoundCount; ++round)
        exhibits.push_back(
            {fmt::format("Round{:02}", round + 1), [round](Game& game, auto&) { playRound(game, round); }});
    return exhibits;
}

} // namespace dev
