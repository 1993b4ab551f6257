// The fifth stage of a round, whose waves never run out. It ends only by being lost.
#pragma once

#include "rules/stages/RegularStage.h"
#include "rules/waves/EverWaves.h"

namespace Model {

class EverStage : public RegularStage {
public:
    EverStage(Data::StageInfo info, std::vector<CustomerRegularWave> customerWaves, std::vector<ItemWave> itemWaves);

    void resurgence() override;

private:
    bool updateCustomer(std::int32_t waveClock) override;
    const ItemWave* dealItemWave() override;
    bool checkStageOver() override { return false; }

    CustomerEverWaveWrapper m_customerWaves;
    ItemEverWaveWrapper m_itemWaves;
};

} // namespace Model
