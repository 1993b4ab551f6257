// A sideways list of all the pets, and after them a hint of one to come. It works on its own copy of the pet table, and
// only reports what is tapped: the screen that hosts it buys, feeds and upgrades, and then tells it what has changed.
#pragma once

#include "data/PetRecords.h"
#include "engine/controls/TableView.h"
#include "engine/layout/LayoutBinder.h"
#include "screens/pets/PetViews.h"

#include <map>
#include <vector>

namespace UI {

class PetShopCell;

class PetTableViewLayer : public engine::Layer,
                          public engine::LayoutListener,
                          public engine::TableDataSource,
                          public engine::TableDelegate,
                          public Korvlib::EventTarget {
public:
    static constexpr engine::Size kCellSize{263, 471};

    PetTableViewLayer();

    // At the layer's size. A layer that a layout has placed does this by itself.
    void createTableView();

    // The number of pets when there is no such pet.
    int getIndexByPetId(_pet_id pet) const;

    // These keep the list where it is scrolled to.
    void successUsePet(_pet_id pet);
    void successBuyPet(_pet_id pet);
    void changeBtnBuyStatus(_pet_id pet, bool enabled); // With no pet, it enables them all.
    void updateData(const std::vector<Data::PetItem>& items);

    void readSrcPrice();
    void setDiscountPrice();

    void onNodeLoaded(engine::Node*) override { createTableView(); }

    int numberOfCells(engine::TableView& table) override;
    engine::Size cellSize(engine::TableView& table, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableView& table, engine::TableCell& cell) override;

    Korvlib::Event<Data::PetItem*> upgradeTouchedEvent;
    Korvlib::Event<Data::PetItem*> buyTouchedEvent;
    Korvlib::Event<Data::PetItem*> feedTouchedEvent;
    Korvlib::Event<Data::PetItem*> rowTouchedEvent;

private:
    // Null for a pet's row.
    engine::TableCell* fixedCellAt(int index) const;
    PetShopCell* createCell(Data::PetItem& item);
    void refresh();

    std::map<_pet_id, Data::PetItem> m_pets;
    engine::TableView* m_table = nullptr;
    engine::Ref<engine::TableCell> m_leftSpacer;
    engine::Ref<engine::TableCell> m_comingCell;
    engine::Ref<engine::TableCell> m_rightSpacer;
    PetVoice m_voice;
};

} // namespace UI
