/*
 * Supplies a table with one cell for each pet, in the order of the ids, between fixed cells at
 * both ends. The cells point into m_pets, so its records are changed in place, and none is added
 * or removed after construction. What the host reports goes into those records first, and a reload
 * then makes the cells read them again. Taps run the other way, from a cell's event through one of
 * this layer's events to the host.
 */
#include "screens/pets/list/PetTableViewLayer.h"

#include "player/GlobalData.h"
#include "screens/pets/list/PetShopCell.h"
#include "ui/resources/PetResourceHelper.h"
#include "ui/resources/SharedAssets.h"
#include "ui/tables/Tables.h"

#include <iterator>

namespace UI {

using namespace engine;

namespace {

constexpr Size kSpacerSize{11, PetTableViewLayer::kCellSize.height};
constexpr Point kComingPicturePosition{2, 5};
constexpr int kFixedCellCount = 3;
constexpr int kFirstPetIndex = 1;

TableCell* makeCell(Size size) {
    auto* cell = make<TableCell>();
    cell->setContentSize(size);
    return cell;
}

// A list of no pets would show only the cell of those to come.
std::map<_pet_id, Data::PetItem> requiredPets() {
    PetResourceHelper& pets = PetResourceHelper::sharedPetResourceHelper();
    pets.requireTable();
    return pets.getPetConfig();
}

} // namespace

// The fixed cells are made once and held here for the layer's whole life, because tableCellAtIndex
// hands out the same ones each time they scroll into view.
PetTableViewLayer::PetTableViewLayer()
    : m_pets(requiredPets()), m_leftSpacer(makeCell(kSpacerSize)), m_comingCell(makeCell(kCellSize)),
      m_rightSpacer(makeCell(kSpacerSize)) {
    auto* picture = make<Sprite>();
    picture->setFrame(frameOf(kPetShopSheet, "img/PetShop/bg_pet_coming_cell.png"));
    picture->setAnchor({});
    picture->setPosition(kComingPicturePosition);
    m_comingCell->addChild(picture);
}

void PetTableViewLayer::createTableView() {
    m_table = make<UI::TableView>(*this, contentSize());
    m_table->setDelegate(this);
    m_table->setDirection(ScrollDirection::Horizontal);
    addChild(m_table);
}

int PetTableViewLayer::numberOfCells(engine::TableView&) {
    return static_cast<int>(m_pets.size()) + kFixedCellCount;
}

Size PetTableViewLayer::cellSize(engine::TableView&, int index) {
    const TableCell* fixed = fixedCellAt(index);
    return fixed ? fixed->contentSize() : kCellSize;
}

// With 5 pets there are 8 cells: 0 is the left spacer, 1 to 5 are the pets, 6 is the coming pet
// and 7 is the right spacer.
TableCell* PetTableViewLayer::fixedCellAt(int index) const {
    const int comingIndex = kFirstPetIndex + static_cast<int>(m_pets.size());
    if (index < kFirstPetIndex)
        return m_leftSpacer;
    if (index < comingIndex)
        return nullptr;
    return index == comingIndex ? m_comingCell : m_rightSpacer;
}

TableCell* PetTableViewLayer::tableCellAtIndex(engine::TableView& table, int index) {
    if (TableCell* fixed = fixedCellAt(index))
        return fixed;
    // Fixed cells have returned above, so this index belongs to a pet: cell 1 is the first record
    // of the map.
    Data::PetItem& item = std::next(m_pets.begin(), index - kFirstPetIndex)->second;
    // Only a reused cell needs the reload below, since createFromLayout has already filled a new
    // one.
    auto* cell = table.dequeueCell<PetShopCell>();
    if (!cell)
        return createCell(item);
    cell->reloadData(item);
    return cell;
}

// The events are connected here, once for each cell that is made. A reused cell keeps its
// connections, and its buttons then send whatever record it shows by that time.
PetShopCell* PetTableViewLayer::createCell(Data::PetItem& item) {
    PetShopCell* cell = &PetShopCell::createFromLayout(item);
    // Wraps an event so that a button does nothing while the list is being dragged. The inner
    // function keeps a reference to the event, so it may only be given members of this layer,
    // which live as long as the connection is needed.
    const auto unlessDragging = [this](Korvlib::Event<Data::PetItem*>& event) {
        return [this, &event](Data::PetItem* touched) {
            if (!m_table->isDragging())
                event.fire(touched);
        };
    };
    cell->upgradeEvent.connect(this, unlessDragging(upgradeTouchedEvent));
    cell->buyEvent.connect(this, unlessDragging(buyTouchedEvent));
    cell->feedEvent.connect(this, unlessDragging(feedTouchedEvent));
    cell->petClickedEvent.connect(this, [this](_pet_id pet) { m_voice.play(pet); });
    return cell;
}

void PetTableViewLayer::tableCellTouched(engine::TableView&, TableCell& cell) {
    // The fixed cells are no PetShopCell, so a tap on one of them ends here.
    if (const auto* row = dynamic_cast<PetShopCell*>(&cell))
        rowTouchedEvent.fire(row->getData());
}

// Counts pets, not cells: of pets with the ids 3, 5 and 8, pet 5 has index 1, but its cell in the
// table is number 2.
int PetTableViewLayer::getIndexByPetId(_pet_id pet) const {
    return static_cast<int>(std::distance(m_pets.begin(), m_pets.find(pet)));
}

void PetTableViewLayer::successUsePet(_pet_id pet) {
    // Each record is written, so that the pet used before loses its mark.
    for (auto& [id, item] : m_pets)
        item.current = id == pet;
    refresh();
}

void PetTableViewLayer::successBuyPet(_pet_id pet) {
    // Without this check, operator[] would insert an empty record for an unknown pet, and the
    // table would gain a cell.
    if (m_pets.contains(pet))
        m_pets[pet].owned = true;
    refresh();
}

void PetTableViewLayer::changeBtnBuyStatus(_pet_id pet, bool enabled) {
    for (auto& [id, item] : m_pets) {
        if (pet == _pet_id::None)
            item.buyEnabled = true;
        else if (id == pet)
            item.buyEnabled = enabled;
    }
    refresh();
}

void PetTableViewLayer::updateData(const std::vector<Data::PetItem>& items) {
    for (const Data::PetItem& item : items) {
        if (const auto known = m_pets.find(item.id); known != m_pets.end()) {
            // Only these three fields are taken over. Copying the whole item would also replace
            // the discounted price and the state of the buy button.
            known->second.level = item.level;
            known->second.owned = item.owned;
            known->second.current = item.current;
        }
    }
    refresh();
}

void PetTableViewLayer::readSrcPrice() {
    for (auto& [id, item] : m_pets) {
        const Data::PetItem listed = PetResourceHelper::sharedPetResourceHelper().getPetBaseInfo(id);
        item.coin = listed.coin;
        item.diamond = listed.diamond;
    }
}

void PetTableViewLayer::setDiscountPrice() {
    // Each call starts again from the listed prices. Otherwise a second call at a discount of 8
    // would turn 100 into 80 and then into 64.
    readSrcPrice();
    const auto discount = static_cast<int>(Data::GlobalData::sharedGlobalData().getPetDiscount());
    if (discount >= kDeepestPetDiscount && discount < kFullPetPrice) {
        for (auto& [id, item] : m_pets) {
            // At a discount of 8, a price of 50 becomes 8 * 50 / 10 = 40. Dividing first would
            // give 8 / 10, which is 0 in integers.
            item.coin = discount * item.coin / kFullPetPrice;
            item.diamond = discount * item.diamond / kFullPetPrice;
        }
    }
    if (m_table)
        m_table->reloadData();
}

// Before createTableView there is nothing to reload; the change waits in the records until the
// table asks for its cells.
void PetTableViewLayer::refresh() {
    if (m_table)
        m_table->reloadKeepingOffset();
}

} // namespace UI
