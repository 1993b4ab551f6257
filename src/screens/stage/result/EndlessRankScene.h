// Shows a round's endless board over its background, before an endless game and again after it. Its round is set
// before it opens, and its background and board are built while it prepares: without either it does not open, and
// the player stays where they were.
#pragma once

#include "data/GameStartData.h"
#include "ui/scenes/SceneBase.h"

#include <optional>

namespace UI {
class EndlessRankLayer;
}

namespace Controller {

class EndlessRankScene : public SceneBase {
public:
    static EndlessRankScene* create() { return engine::make<EndlessRankScene>(); }

    std::string_view getName() const override { return "EndlessRankScene"; }

    void setStart(Data::GameStartData start);
    void setEnd(Data::GameStartData start, int score);

private:
    void initUI() override;
    void setUp(Data::GameStartData start, std::optional<int> score);
    void build();
    void showBoard();
    void addBackground();
    void addBoard();

    void onStart();
    void onBack(int level);

    UI::EndlessRankLayer* m_board = nullptr;
    Data::GameStartData m_start;
    bool m_hasStart = false;
    std::optional<int> m_score; // After a game.
};

} // namespace Controller
