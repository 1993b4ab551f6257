// The reward for a full love meter: a few draws, each dearer than the last. The player picks a card, the server picks
// the prize, and the prizes are dealt anew so that it lies on that card. It fails to prepare when the server does not
// open the lottery.
#pragma once

#include "data/ItemTypes.h"
#include "data/replies/Pets.h"
#include "engine/layout/LayoutBinder.h"
#include "online/protocol/ErrorData.h"
#include "ui/scenes/SceneBase.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace UI {
class PetLotteryLayer;
}

namespace Controller {

struct LotteryResult {
    int cardTag = 0;
    int order = 0; // The prize's number; 0 until the server has answered.
};

class PetLotteryScene : public SceneBase, public engine::LayoutBindable {
public:
    static PetLotteryScene* create(_pet_id pet) { return engine::make<PetLotteryScene>(pet); }

    explicit PetLotteryScene(_pet_id pet) : m_petId(pet) {}

    std::string_view getName() const override { return "PetLotteryScene"; }

    void bind(engine::LayoutBinder& layout) override;

private:
    using Prizes = std::vector<Data::StructLottery>;

    void initData() override { getStartLottery(); }
    void initUI() override;
    void bindEvent();

    void getStartLottery();
    void getStartLotterySlot(const Data::StructStartLotteryInfo& info);

    void onCardLayerTouchedSlot(int tag);
    void getLottery();
    void getLotterySlot(const Data::StructLotteryResult& result);
    void getLotteryFail(const WebSocketNS::ErrorData& error);

    // False when no prize has that number.
    bool openGift(int order);
    void dealPrizes();
    Prizes::iterator findPrize(int order);

    bool hasDrawLeft() const { return m_drawIndex < m_costs.size(); }
    void setLotteryCost();

    void onBtnOKClickedSlot();
    void onBtnOnceAgainUpInside(engine::ControlEvent event);
    void onBtnOverUpInside(engine::ControlEvent event);
    static void exitScene();

    _pet_id m_petId;
    std::vector<std::uint8_t> m_costs; // Diamonds, for each draw in turn.
    Prizes m_prizes;                   // In the order of the cards.
    std::map<std::size_t, LotteryResult> m_results;
    std::size_t m_drawIndex = 0;
    bool m_animating = false;
    UI::PetLotteryLayer* m_layer = nullptr;
};

} // namespace Controller
