// The script of a stage: who comes through which door and when, which item comes after how many served customers, and
// when a boss ices the pools. docs/assets.md describes the files that they are read from.
#pragma once

#include "data/CustomerTypes.h"
#include "data/ItemTypes.h"
#include "rules/waves/SingleWaveBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Model {

using CustomerList = std::vector<_customer_type>;

class CustomerRegularWave : public SingleWaveBase {
public:
    CustomerRegularWave(int index, std::int32_t delay, int troubleRate, int richRate, CustomerList topDoor,
                        CustomerList bottomDoor);

    // Milliseconds after the wave before.
    std::int32_t getDelay() const { return m_delay; }

    // Each call draws anew, for each slot, among its own type, a rich customer of its gender and a trouble-maker.
    CustomerList getTopDoorCustomers(int troubleAddition, int richAddition) const {
        return resolveCustomervector(m_topDoor, troubleAddition, richAddition);
    }
    CustomerList getBottomDoorCustomers(int troubleAddition, int richAddition) const {
        return resolveCustomervector(m_bottomDoor, troubleAddition, richAddition);
    }

private:
    CustomerList resolveCustomervector(const CustomerList& slots, int troubleAddition, int richAddition) const;

    std::int32_t m_delay;
    int m_troubleRate;
    int m_richRate;
    CustomerList m_topDoor;
    CustomerList m_bottomDoor;
};

// When its item comes, and which, is drawn once, as the wave is made. With nothing to draw from, that throws.
class ItemWave : public SingleWaveBase {
public:
    // Numbers of served customers, both included.
    struct Window {
        int low = 0;
        int high = 0;
    };

    ItemWave(int index, Window window, const std::map<_item_id, int>& itemWeights,
             const std::vector<_item_door_id>& doorIds);

    int getCustomerIndex() const { return m_customerIndex; }
    _item_id getItemId() const { return m_itemId; }
    _item_door_id getItemDoorId() const { return m_itemDoorId; }

private:
    int m_customerIndex;
    _item_id m_itemId;
    _item_door_id m_itemDoorId;
};

// A set of pools.
enum class _IceBoundGender { None = 0, Man = 0x1, Woman = 0x10, Both = 0x11 };

constexpr _IceBoundGender withPool(_IceBoundGender pools, _game_gender pool) {
    const auto added = pool == _game_gender::Man ? _IceBoundGender::Man : _IceBoundGender::Woman;
    return static_cast<_IceBoundGender>(static_cast<int>(pools) | static_cast<int>(added));
}

constexpr bool holdsPool(_IceBoundGender pools, _game_gender pool) {
    return withPool(pools, pool) == pools;
}

// A phase of a boss fight. Its times are on the stage's clock.
struct IceBoundWave : SingleWaveBase {
    IceBoundWave(int index, std::int32_t startMs, std::int32_t endMs, _IceBoundGender icedPools)
        : SingleWaveBase(index), start(startMs), end(endMs), pools(icedPools) {}

    std::int32_t start;
    std::int32_t end;
    _IceBoundGender pools;
};

// A wave of the bonus round, which has four doors. No stage plays these.
class CustomerBonusWave : public SingleWaveBase {
public:
    CustomerBonusWave(int index, std::int32_t delay, CustomerList top, CustomerList bottom, CustomerList left,
                      CustomerList right);

    std::int32_t getDelay() const { return m_delay; }
    const CustomerList& getTopDoorCustomers() const { return m_topDoor; }
    const CustomerList& getBottomDoorCustomers() const { return m_bottomDoor; }
    const CustomerList& getLeftDoorCustomers() const { return m_leftDoor; }
    const CustomerList& getRightDoorCustomers() const { return m_rightDoor; }

private:
    std::int32_t m_delay;
    CustomerList m_topDoor;
    CustomerList m_bottomDoor;
    CustomerList m_leftDoor;
    CustomerList m_rightDoor;
};

} // namespace Model
