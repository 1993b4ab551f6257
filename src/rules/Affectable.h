// A value that items, game buffs and pets change for a while: a base, which only its owner sets, and a chain of
// modifiers, applied on every read in the order they were hung on it. Neither owns the other; whichever is destroyed
// first parts them.
#pragma once

#include "korvlib/events/EventWithReturn.h"

namespace Model {

template <class T>
class IAffective;

template <class T>
class Affectable {
public:
    explicit Affectable(T base = {}) : m_base(base) {}

    T getValue() const { return m_modifiers.fire(m_base); }

    T getBaseValue() const { return m_base; }
    void setBaseValue(T base) { m_base = base; }
    void addToBaseValue(T change) { m_base += change; }

private:
    friend class IAffective<T>;

    Korvlib::EventWithReturn<T> m_modifiers;
    T m_base;
};

// For the additions that a stage, a customer or an item may not have been given.
inline int valueOrZero(const Affectable<int>* value) {
    return value ? value->getValue() : 0;
}

template <class T>
class IAffective : public Korvlib::EventTarget {
public:
    virtual T apply(T value) = 0;

    void affcetTo(Affectable<T>& value) { value.m_modifiers.connect(this, &IAffective::apply); }
    void removeAffectTo(Affectable<T>& value) { value.m_modifiers.disconnect(this); }
};

template <class T>
class BuffBase : public IAffective<T> {};

class AdditionBuff : public BuffBase<int> {
public:
    explicit AdditionBuff(int addition) : m_addition(addition) {}

    int apply(int value) override { return value + m_addition; }
    int getAdditionValue() const { return m_addition; }

private:
    int m_addition;
};

class MultiplyBuff : public BuffBase<int> {
public:
    explicit MultiplyBuff(int factor) : m_factor(factor) {}

    int apply(int value) override { return value * m_factor; }
    int getMultiplyValue() const { return m_factor; }

private:
    int m_factor;
};

} // namespace Model
