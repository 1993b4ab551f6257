// Rewards: as the game holds them, as the protocol carries them, and the tasks and sign-in days that give them.
#pragma once

#include "data/RequestData.h"

#include <cstdint>
#include <string>

// A day of the sign-in calendar. The last two are days other than today, without and with a mask over them.
enum class _gift_status_ { None = 0, Taken = 1, Available = 2, OtherDay = 3, OtherDayMasked = 4 };

namespace Data {

enum class GiftType : std::uint8_t {
    None = 0,
    Item = 1,
    PetFood = 2,
    Coin = 3,
    Diamond = 4,
    Soap = 5,
    FriendLimit = 6
};

// A gift row of a reply. `status` is not on the wire, and stays 0.
struct StructGift {
    std::uint8_t status = 0;
    GiftType type = GiftType::None;
    std::uint16_t id = 0;
    std::uint16_t count = 0;

    bool operator==(const StructGift&) const = default;
};

struct GiftData : RequestData {
    GiftData() = default;
    GiftData(GiftType giftType, int giftId, int giftCount) : type(giftType), id(giftId), count(giftCount) {}
    explicit GiftData(const StructGift& row) : GiftData(row.type, row.id, row.count) {}

    // The id and the count are cut to 16 bits.
    StructGift toStruct() const { return {0, type, static_cast<std::uint16_t>(id), static_cast<std::uint16_t>(count)}; }

    bool operator==(const GiftData& other) const {
        return type == other.type && id == other.id && count == other.count;
    }

    GiftType type = GiftType::None;
    int id = -1; // of the item or the pet food
    int count = 0;
};

// A task is known by its kind and its id together.
struct TaskItem {
    std::uint8_t kind = 0;
    std::uint16_t taskId = 0;
    std::uint32_t progress = 0;
    std::uint32_t target = 0;
    std::string text;
    GiftData reward{GiftType::None, 0, 0};
    bool rewardTaken = false;
};

// One day of the sign-in calendar.
struct DailySignInGift {
    std::uint32_t day = 0;
    GiftData gift{GiftType::None, 0, 0};
};

} // namespace Data
