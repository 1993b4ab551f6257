/*
 * Taps through the list of pets and checks the events it raises, its prices and its mark for the
 * pet in use. The fixture shows the list, connects its four events and writes each one down as a
 * name and a pet number, such as "buy 1". Tests then change a row through the list's own methods
 * and look at the nodes inside that row.
 */
#include "PetScenario.h"
#include "screens/pets/list/PetShopCell.h"
#include "screens/pets/list/PetTableViewLayer.h"

using namespace UI;
using namespace test;
using testing::ElementsAre;

namespace {

class PetList : public PetScenario, public Korvlib::EventTarget {
protected:
    PetList() {
        listen(list.buyTouchedEvent, "buy");
        listen(list.feedTouchedEvent, "feed");
        listen(list.upgradeTouchedEvent, "upgrade");
        listen(list.rowTouchedEvent, "row");
    }

    void listen(Korvlib::Event<Data::PetItem*>& event, const char* name) {
        event.connect(this, [this, name](Data::PetItem* pet) {
            heard.push_back(fmt::format("{} {}", name, static_cast<int>(pet->id)));
        });
    }

    // The visible node of that name in a pet's row.
    engine::Node* inRow(_pet_id pet, std::string_view name) const {
        // The pet rows start one cell down, hence the + 1. Nodes of the same name occur in several
        // rows, so the one whose centre lies inside this cell is picked; null means the row shows
        // none.
        const engine::Rect row = table.cellAtIndex(list.getIndexByPetId(pet) + 1)->worldBounds();
        for (engine::Node* node : findAll(name)) {
            if (row.contains(node->worldBounds().center()))
                return node;
        }
        return nullptr;
    }

    // Members are initialised in this order and before the constructor body: the list must be on
    // screen before its table can be looked up, and both before the events are connected.
    PetTableViewLayer& list = dev::showPetList(*this);
    engine::TableView& table = get<engine::TableView>();
    std::vector<std::string> heard;
};

TEST_F(PetList, ReportsWhatIsTapped) {
    EXPECT_EQ(list.numberOfCells(table), 11);
    // While its buy button is off, a tap there reaches the row instead and gives "row 1". The call
    // with None makes the button work again, so the same tap gives "buy 1".
    list.changeBtnBuyStatus(_pet_id::Lion, false);
    tap(*inRow(_pet_id::Lion, "m_btnBuy"));
    list.changeBtnBuyStatus(_pet_id::None, false);
    tap(*inRow(_pet_id::Lion, "m_btnBuy"));
    list.successBuyPet(_pet_id::Lion);
    tap(*inRow(_pet_id::Lion, "m_btnFeed"));
    tap(*inRow(_pet_id::Lion, "m_btnUpgrade"));
    EXPECT_THAT(heard, ElementsAre("row 1", "buy 1", "feed 1", "upgrade 1"));
}

TEST_F(PetList, NothingIsBoughtDuringADrag) {
    // Finger 1 moves 40 points and is never lifted, so the tap happens in the middle of a drag.
    down({600, 400}, 1);
    move({560, 400}, 1);
    tap(*inRow(_pet_id::Lion, "m_btnBuy"));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(PetList, DiscountsAlwaysStartFromTheListedPrice) {
    // The listed price is 60 and the discount counts tenths: 60 * 8 / 10 = 48, then 60 * 5 / 10 =
    // 30. Starting from the 48 already shown would give 24. A discount of 4 is ignored, with full
    // price and no badge.
    for (const auto& [discount, price, hasBadge] :
         {std::tuple{8, "48", true}, {5, "30", true}, {10, "60", true}, {4, "60", false}}) {
        player().setPetDiscount(discount);
        list.setDiscountPrice();
        EXPECT_TRUE(std::ranges::count(texts(), price)) << discount;
        EXPECT_EQ(inRow(_pet_id::Pandy, "m_discountSprite") != nullptr, hasBadge) << discount;
    }
}

TEST_F(PetList, MarksThePetInUseWithoutScrolling) {
    table.setContentOffset({-400, 0});
    list.successUsePet(_pet_id::Koala);
    // Choosing a second pet must take the mark away from the first.
    list.successUsePet(_pet_id::Pandy);
    EXPECT_EQ(findAll("m_selectedSprite").size(), 1u);
    EXPECT_NE(inRow(_pet_id::Pandy, "m_selectedSprite"), nullptr);
    EXPECT_EQ(table.contentOffset().x, -400);
}

} // namespace
