/*
 * Plays customer and item waves from its own wrappers, while the base class gets empty lists; the
 * overrides keep those lists from being asked for waves.
 */
#include "rules/stages/EverStage.h"

#include <utility>

namespace Model {

EverStage::EverStage(Data::StageInfo info, std::vector<CustomerRegularWave> customerWaves,
                     std::vector<ItemWave> itemWaves)
    : RegularStage(info, {}, {}), m_customerWaves(std::move(customerWaves)), m_itemWaves(std::move(itemWaves)) {}

void EverStage::resurgence() {
    // The base's own wave index stays 0, so the step back to the last wave has to happen here.
    if (m_customerWaves.getCurIndex() > 1)
        --m_customerWaves;
    RegularStage::resurgence();
}

bool EverStage::updateCustomer(std::int32_t waveClock) {
    const CustomerRegularWave& wave = m_customerWaves.getCurWave();
    if (waveClock <= wave.getDelay())
        return false;
    doCustomerRegularWave(wave);
    ++m_customerWaves;
    return true;
}

const ItemWave* EverStage::dealItemWave() {
    const ItemWave& wave = m_itemWaves.getCurWave();
    if (getServedCount() < wave.getCustomerIndex())
        return nullptr;
    ++m_itemWaves;
    return &wave;
}

} // namespace Model
