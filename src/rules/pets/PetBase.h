// The player's pet, which the player state owns. Every pet lengthens the timed items and raises the score and coin
// rates by its level, and each kind adds a bonus of its own. Its effects end with it.
#pragma once

#include "data/Cost.h"
#include "data/ItemTypes.h"
#include "rules/AffectableProviders.h"

#include <array>

namespace Model {

class PetBase {
public:
    static constexpr int kMaxLevel = 120;

    // Milliseconds, and for the last two percent. All are 0 outside the levels 1 to 120.
    static int doorPlateAdditionByLevel(int level);
    static int frozenIceAdditionByLevel(int level);
    static int happyCandyAddtionByLevel(int level);
    static int transformDoorAdditionByLevel(int level);
    static int doubleScoreAdditionByLevel(int level);
    static int scoreAdditionByLevel(int level);
    static int coinAdditionByLevel(int level);

    virtual ~PetBase() = default;

    _pet_id getId() const { return m_id; }
    int getLevel() const { return m_level; }
    Data::Cost getLevelUpCost() const;

    void affectTo(IPetAffectableProvider& provider);
    void removeAffect(IPetAffectableProvider& provider);

protected:
    using ValueGetter = Affectable<int>& (IPetAffectableProvider::*)();

    // An addition, and the provider's value that it goes to.
    struct Bonus {
        Bonus(ValueGetter getter, int addition) : value(getter), buff(addition) {}

        void affectTo(IPetAffectableProvider& provider) { buff.affcetTo((provider.*value)()); }
        void removeFrom(IPetAffectableProvider& provider) { buff.removeAffectTo((provider.*value)()); }

        ValueGetter value;
        AdditionBuff buff;
    };

    PetBase(_pet_id id, int level);

private:
    virtual void affectPetSpecialTo(IPetAffectableProvider& provider) = 0;
    virtual void removeAffectPetSpecial(IPetAffectableProvider& provider) = 0;

    _pet_id m_id;
    int m_level;
    std::array<Bonus, 7> m_levelBonuses;
};

} // namespace Model
