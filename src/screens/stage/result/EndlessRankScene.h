// Shows a round's endless board over its background, before an endless game and again after it.
#pragma once

#include "data/GameStartData.h"
#include "ui/scenes/SceneBase.h"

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
    void initUI() override { raiseInitUIDoneEvent(); }
    void setUp(Data::GameStartData start);
    void addBackground();
    void addBoard();

    void onStart();
    void onBack(int level);

    UI::EndlessRankLayer* m_board = nullptr;
    Data::GameStartData m_start;
};

} // namespace Controller
