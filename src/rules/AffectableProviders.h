// The narrow views of the running game through which items and pets find the values they modify and the effects they
// switch. The provider owns every value that it hands out, for the whole game; nothing is owned through these views.
#pragma once

#include "data/CustomerTypes.h"
#include "rules/Affectable.h"

namespace Model {

struct IDoubleScoreAffectableProvider {
    virtual Affectable<int>& getScorePerCustomer() = 0;
    virtual void doubleScoreStart() = 0;
    virtual void doubleScoreEnd() = 0;
};

// Both the item view and the pet view inherit this, and not virtually, so RegularGame contains it
// twice. Its single override serves both, but a RegularGame converts to this type only by way of
// one of the two views.
struct IHighScoreStartAffectableProvider {
    virtual Affectable<int>& getHighScoreStart() = 0;
};

struct IMistakeShieldAffectableProvider {
    virtual Affectable<int>& getMistakeShield() = 0;
};

// RegularGame returns the same value here as for the pets' getCoinAdditionRate(), so modifiers
// from items and pets form one chain.
struct ICoinAddtionAffectableProvider {
    virtual Affectable<int>& getCoinAddtion() = 0;
};

// Likewise one value with the pets' getScoreAdditionRate().
struct IScoreAdditionAffectableProvider {
    virtual Affectable<int>& getScoreAddition() = 0;
};

struct IHappyCandyAffectableProvider {
    virtual void happyStart() = 0;
    virtual void happyEnd() = 0;
};

struct ITransformDoorAffectableProvider {
    virtual void transformDoorStart(_game_gender gender) = 0;
    virtual void transformDoorEnd(_game_gender gender) = 0;
};

struct IDoorPlateAffectableProvider {
    virtual void doorPlateStart(_game_gender gender) = 0;
    virtual void doorPlateEnd(_game_gender gender) = 0;
};

// RegularGame passes both calls to the stage. While the stage's status is Frozen, it ticks only
// the FrozenIce and DoubleScore items.
struct IFrozenAffectableProvider {
    virtual void frozenStart() = 0;
    virtual void frozenEnd() = 0;
};

// Hanging a modifier on a value, or taking it off, notifies nobody. raiseHeartChanged() is there
// to announce the change after getHeartLost() has been modified.
struct IRestoreHPAffectableProvider {
    virtual Affectable<int>& getHeartLost() = 0;
    virtual void raiseHeartChanged() = 0;
};

struct IDuckTransformAffectableProvider {
    virtual void duckTransformStart() = 0;
    virtual void duckTransformEnd() = 0;
};

struct IItemAffectableProvider : IDoubleScoreAffectableProvider,
                                 IHighScoreStartAffectableProvider,
                                 IMistakeShieldAffectableProvider,
                                 ICoinAddtionAffectableProvider,
                                 IScoreAdditionAffectableProvider,
                                 IHappyCandyAffectableProvider,
                                 ITransformDoorAffectableProvider,
                                 IDoorPlateAffectableProvider,
                                 IFrozenAffectableProvider,
                                 IRestoreHPAffectableProvider,
                                 IDuckTransformAffectableProvider {};

// Pets only modify values and switch no effects. A modifier counts from the next read, and the
// order of hanging matters: a base of 10 with an addition of 5 and then a factor of 2 reads 30,
// the other way round 25.
struct IPetAffectableProvider : IHighScoreStartAffectableProvider {
    virtual Affectable<int>& getDoorPlateTime() = 0;
    virtual Affectable<int>& getFrozenIceTime() = 0;
    virtual Affectable<int>& getHappyCandyTime() = 0;
    virtual Affectable<int>& getTransformDoorTime() = 0;
    virtual Affectable<int>& getDoubleScoreTime() = 0;
    virtual Affectable<int>& getResurgenceCoinBaseCost() = 0;
    virtual Affectable<int>& getResurgenceDiamondBaseCost() = 0;
    virtual Affectable<int>& getRichRate() = 0;
    virtual Affectable<int>& getTroubleRate() = 0;
    virtual Affectable<int>& getCustomerNormalTime() = 0;
    virtual Affectable<int>& getHeartLimit() = 0;
    virtual Affectable<int>& getResurgenceFreeTimes() = 0;
    virtual Affectable<int>& getScoreAdditionRate() = 0;
    virtual Affectable<int>& getCoinAdditionRate() = 0;
};

} // namespace Model
