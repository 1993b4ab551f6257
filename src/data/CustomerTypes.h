// Who comes to the bath house, and in what state. The numbers are those of the mood and wave files.
#pragma once

// Also names a pool. Neither is the gender of trouble-makers, which matches no pool.
enum class _game_gender { None = -1, Man = 1, Woman = 2, Neither = 3 };

// The high nibble of a customer type.
enum class CustomerKind { Normal = 0x10, Rich = 0x20, Trouble = 0x40, BonusTrouble = 0x80 };

// A kind in the high nibble and a gender in the low one.
enum class _customer_type {
    NormalMan = 0x11,
    NormalWoman = 0x12,
    RichMan = 0x21,
    RichWoman = 0x22,
    Trouble = 0x43,
    BonusTrouble = 0x83,
};

// The lane that a customer takes from its door.
enum class _customer_path { Straight = 0, Left = 1, Right = 2 };

enum class _customer_door { Top = 0, Bottom = 1 };

// The figure that the views choose for a customer. The rules never read it.
enum class _rich_customer_type {
    NormalMan = 1,
    NormalWoman = 2,
    RichMan1 = 3,
    RichMan2 = 4,
    RichWoman1 = 5,
    RichWoman2 = 6,
    TroubleUndecided = 7,
    TroubleNoFace = 8,
    TroubleGiant = 9,
    TroubleDeath = 10,
    TroubleKappa = 11,
};

enum class _normal_customer_mood {
    None = -1,
    Happy = 0,
    Normal = 1,
    Mad = 2,
    Crazy = 3,
    Explode = 4,
    Frozen = 5,
    Duck = 6,
};

// What a normal or rich customer's view is doing.
enum class _normal_customer_status {
    None = -1,
    Entrance = 0,
    Walk = 1,
    Grabbed = 2,
    Fall = 3,
    IntoRightPool = 4,
    IntoWrongPool = 5,
    Explode = 6,
    Duck = 7,
};

enum class _trouble_customer_status {
    None = -1,
    Walk = 1,
    Warning = 2,
    Rush = 3,
    InPool = 4,
    ThrownOut = 5,
    Entrance = 6,
    Frozen = 7,
    Duck = 8,
};

constexpr CustomerKind kindOf(_customer_type type) {
    return static_cast<CustomerKind>(static_cast<int>(type) & 0xf0);
}

constexpr _game_gender genderOf(_customer_type type) {
    return static_cast<_game_gender>(static_cast<int>(type) & 0x0f);
}

constexpr _customer_type customerType(CustomerKind kind, _game_gender gender) {
    return static_cast<_customer_type>(static_cast<int>(kind) | static_cast<int>(gender));
}

// Normal and rich customers, who have come to bathe.
constexpr bool isBather(_customer_type type) {
    return kindOf(type) == CustomerKind::Normal || kindOf(type) == CustomerKind::Rich;
}

constexpr bool hasPool(_game_gender gender) {
    return gender == _game_gender::Man || gender == _game_gender::Woman;
}

// The women's pool for a man, and the men's for anyone else.
constexpr _game_gender otherPool(_game_gender gender) {
    return gender == _game_gender::Man ? _game_gender::Woman : _game_gender::Man;
}
