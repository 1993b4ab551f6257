// The waves of the endless stage: first those of its file, then waves made by formula, without end. Waves count from 1,
// and an index below that is an assertion failure. A wrapper draws its generated wave of index 1 as it is built, even
// when the file's waves come first, so that a stage's draws from the shared stream start with its own two waves.
#pragma once

#include "korvlib/errors/ErrorHook.h"
#include "rules/waves/Waves.h"

#include <utility>
#include <vector>

namespace Model {

inline constexpr std::string_view kBadWaveIndex = "wave index must be a positive nozero integer";

struct CustomerEverWaveHelper {
    static CustomerRegularWave createCustomerWave(int index);
    static std::int32_t getDelay(int index);
};

struct ItemEverWaveHelper {
    static ItemWave createItemWave(int index);
    static ItemWave::Window getAroundCustomers(int index);
};

template <class Wave, Wave (*Generate)(int index)>
class EverWaveWrapper {
public:
    explicit EverWaveWrapper(std::vector<Wave> configured)
        : m_generated(Generate(kFirstIndex)), m_configured(std::move(configured)) {}

    int getCurIndex() const { return m_index; }

    // A generated wave keeps its draws, and its place in memory, until the wave of another index is asked for.
    const Wave& getCurWave() {
        if (m_index <= std::ssize(m_configured))
            return m_configured[m_index - 1];
        if (m_generated.getIndex() != m_index)
            m_generated = Generate(m_index);
        return m_generated;
    }

    EverWaveWrapper& operator++() {
        ++m_index;
        return *this;
    }

    EverWaveWrapper& operator--() {
        kv::check(m_index > 1, kBadWaveIndex);
        --m_index;
        return *this;
    }

private:
    static constexpr int kFirstIndex = 1;

    Wave m_generated;
    std::vector<Wave> m_configured;
    int m_index = kFirstIndex;
};

using CustomerEverWaveWrapper = EverWaveWrapper<CustomerRegularWave, CustomerEverWaveHelper::createCustomerWave>;
using ItemEverWaveWrapper = EverWaveWrapper<ItemWave, ItemEverWaveHelper::createItemWave>;

} // namespace Model
