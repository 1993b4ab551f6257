// How a game starts and ends, and the small records that its events carry.
#pragma once

#include "data/CustomerTypes.h"

#include <cstdint>

enum class _GameFailedType { NoHeart = 0, Explode = 1, WrongInWomanPool = 2, WrongInManPool = 3 };

// In TimeMachine mode, a time machine bought for the game is used up with the other bought items.
enum class _game_mode_ { Normal = 0, TimeMachine = 1 };

namespace Model {
class ItemBase;
}

namespace Data {

enum class _ResurgenceResult { Success = 1, Refused = 2, Failed = 1000 };

// The coins that a defeated boss drops.
enum class _coin_type_ { Small = 0, Medium = 1, Large = 2 };

struct _coin_numbers_ {
    int small = 0;
    int medium = 0;
    int large = 0;
};

struct ComboValue {
    _game_gender gender = _game_gender::None;
    int combo = 0;

    _game_gender getGender() const { return gender; }
    int getCombo() const { return combo; }

    bool operator==(const ComboValue&) const = default;
};

struct ProgressData {
    std::int32_t total = 0;
    std::int32_t current = 0;

    // In percent. With nothing to do, all is done.
    float getProgress() const {
        return total == 0 ? 100 : static_cast<float>(current) * 100 / static_cast<float>(total);
    }

    bool operator==(const ProgressData&) const = default;
};

// An item that a served customer brings to a pool. The stage owns it.
struct PoolItemEventData {
    _game_gender gender = _game_gender::None;
    Model::ItemBase* item = nullptr;
};

// The score on both sides of a bonus or a penalty.
struct PairsIntValue {
    int before = 0;
    int after = 0;

    bool operator==(const PairsIntValue&) const = default;
};

// One hit on a boss. `hp` is what is left, and goes below 0 with the last hit.
struct BossHeartData {
    int allHp = 0;
    int hp = 0;
    int attack = 0;
    _game_gender gender = _game_gender::None;

    bool operator==(const BossHeartData&) const = default;
};

} // namespace Data
