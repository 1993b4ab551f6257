// Items, game buffs, pets and their food, by the numbers that configuration files, the save and the server use.
#pragma once

enum class _item_id {
    None = -1,

    // Used on the stage.
    DoubleScore = 0,
    HappyCandy = 1,
    ManDoorPlate = 2,
    WomanDoorPlate = 3,
    ManTransformDoor = 4,
    WomanTransformDoor = 5,
    FrozenIce = 6,
    RestoreHP = 7,
    DuckTransform = 8,

    // Known to the shop alone.
    TimeMachine = 9,
    LuckyBag = 10,
    FullLevelPet_Lv1 = 11,
    FullLevelPet_Lv2 = 12,
    FullLevelPet_Lv3 = 13,
    FullLevelPet_Lv4 = 14,

    // Game buffs, which last for a whole game.
    HighScoreStart_Lv1 = 15,
    HighScoreStart_Lv2 = 16,
    HighScoreStart_Lv3 = 17,
    HighScoreStart_Lv4 = 18,
    MistakeShield_Lv1 = 19,
    MistakeShield_Lv2 = 20,
    MistakeShield_Lv3 = 21,
    ScoreAddition_Lv1 = 22,
    ScoreAddition_Lv2 = 23,
    ScoreAddition_Lv3 = 24,
    ScoreAddition_Lv4 = 25,
    CoinAddition_Lv1 = 26,
    CoinAddition_Lv2 = 27,
    CoinAddition_Lv3 = 28,
    CoinAddition_Lv4 = 29,
};

enum class _item_type { StageItem = 0, GameBuff = 1 };

// The door that an item wave names for its item. Game buffs have none.
enum class _item_door_id { None = -1, First = 0, Second = 1 };

enum class _pet_id { None = -1, Eggy = 0, Lion = 1, Nicy = 2, Pandy = 3, Mudhorse = 4, Koala = 5, Ben = 6, Mimi = 7 };

enum class _pet_food_id {
    None = -1,
    Strawberry = 30,
    Lollipops = 31,
    Donuts = 32,
    Chocolate = 33,
    Pudding = 34,
    Cake = 35,
    Fruit = 36,
    Hamburger = 37,
    Noodles = 38,
    Chicken = 39,
    Steak = 40,
    Crab = 41,
};
