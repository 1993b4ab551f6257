/*
 * Makes the pet that belongs to an id and gives each kind its special bonus, through the two hooks
 * that PetBase calls before it handles the level bonuses. Eggy has none, Lion works its discount
 * out from the provider's prices, and the rest share one template with a fixed amount. The result
 * is never null.
 */
#include "rules/pets/PetFactory.h"

#include <optional>

namespace Model {

namespace {

class Eggy : public PetBase {
public:
    explicit Eggy(int level) : PetBase(_pet_id::Eggy, level) {}

private:
    void affectPetSpecialTo(IPetAffectableProvider&) override {}
    void removeAffectPetSpecial(IPetAffectableProvider&) override {}
};

// Makes resurgences cheaper, by a share of the prices of the first game that it meets.
class Lion : public PetBase {
public:
    explicit Lion(int level) : PetBase(_pet_id::Lion, level) {}

private:
    static constexpr int kDiscountPercent = 30;

    // The amount is worked out once and kept, so the removal takes out what was added, and later
    // calls use it again. It multiplies before it divides and drops the fraction: a base price of
    // 100 gives -30, and one of 5 gives -150 / 100 = -1.
    static void discount(std::optional<AdditionBuff>& buff, Affectable<int>& cost) {
        if (!buff)
            buff.emplace(-cost.getBaseValue() * kDiscountPercent / 100);
        buff->affcetTo(cost);
    }

    void affectPetSpecialTo(IPetAffectableProvider& provider) override {
        discount(m_coinDiscount, provider.getResurgenceCoinBaseCost());
        discount(m_diamondDiscount, provider.getResurgenceDiamondBaseCost());
    }

    void removeAffectPetSpecial(IPetAffectableProvider& provider) override {
        // Empty until the pet has first affected a provider, and then there is nothing to take
        // out.
        if (m_coinDiscount)
            m_coinDiscount->removeAffectTo(provider.getResurgenceCoinBaseCost());
        if (m_diamondDiscount)
            m_diamondDiscount->removeAffectTo(provider.getResurgenceDiamondBaseCost());
    }

    std::optional<AdditionBuff> m_coinDiscount;
    std::optional<AdditionBuff> m_diamondDiscount;
};

// A pet whose special bonus is one fixed addition to one value.
template <_pet_id Id, auto Value, int Addition>
class PetWithBonus : public PetBase {
public:
    explicit PetWithBonus(int level) : PetBase(Id, level) {}

private:
    void affectPetSpecialTo(IPetAffectableProvider& provider) override { m_special.affectTo(provider); }
    void removeAffectPetSpecial(IPetAffectableProvider& provider) override { m_special.removeFrom(provider); }

    // The amount does not depend on the pet's level; a negative one lowers the value, as Pandy's
    // -10 does.
    Bonus m_special{Value, Addition};
};

using Nicy = PetWithBonus<_pet_id::Nicy, &IPetAffectableProvider::getRichRate, 10>;
using Pandy = PetWithBonus<_pet_id::Pandy, &IPetAffectableProvider::getTroubleRate, -10>;
using Mudhorse = PetWithBonus<_pet_id::Mudhorse, &IPetAffectableProvider::getCustomerNormalTime, 2000>;
using Koala = PetWithBonus<_pet_id::Koala, &IPetAffectableProvider::getHighScoreStart, 30'000>;
using Ben = PetWithBonus<_pet_id::Ben, &IPetAffectableProvider::getHeartLimit, 1>;
using Mimi = PetWithBonus<_pet_id::Mimi, &IPetAffectableProvider::getResurgenceFreeTimes, 1>;

} // namespace

std::unique_ptr<PetBase> PetFactory::createPet(_pet_id id, int level) {
    switch (id) {
    case _pet_id::Eggy: return std::make_unique<Eggy>(level);
    case _pet_id::Lion: return std::make_unique<Lion>(level);
    case _pet_id::Nicy: return std::make_unique<Nicy>(level);
    case _pet_id::Pandy: return std::make_unique<Pandy>(level);
    case _pet_id::Mudhorse: return std::make_unique<Mudhorse>(level);
    case _pet_id::Koala: return std::make_unique<Koala>(level);
    case _pet_id::Ben: return std::make_unique<Ben>(level);
    case _pet_id::Mimi: return std::make_unique<Mimi>(level);
    // An id without a pet gives an Eggy of level 1, whatever level was asked for.
    default: return std::make_unique<Eggy>(1);
    }
}

} // namespace Model
