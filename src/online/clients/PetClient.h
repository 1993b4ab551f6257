// The client for pets and the pet lottery. What costs something also brings the player's balances up to date.
#pragma once

#include "data/replies/Pets.h"
#include "online/clients/ClientBase.h"

#include <cstdint>

namespace Model {

class PetClient : public ClientBase {
public:
    void postPetInfo(std::uint32_t ownerUid, std::uint16_t petId);
    void postUsePet(std::uint16_t petId);
    void postBuyPet(std::uint16_t petId);

    // Upgrades the pet, or only asks what that would cost and bring.
    void postUpgradePet(std::uint16_t petId, bool upgrade);

    // A refusal shows its tip, and raises the event all the same.
    void postFeedPet(std::uint32_t ownerUid, std::uint16_t petId, std::uint16_t foodId, bool fromStock);

    // One draw.
    void postLottery();

    // These raise their events whatever the status.
    void postPetList();
    void postStartLottery(std::uint16_t petId);
    void postQiutLottery();

    Korvlib::Event<Data::StructStartLotteryInfo> startLotteryEvent;
    Korvlib::Event<Data::StructLotteryResult> lotteryEvent;
    Korvlib::Event<Data::StructBase> quitLotteryEvent;
    Korvlib::Event<Data::StructPetInfoList> petListEvent;
    Korvlib::Event<Data::StructPetOptionResult> usePetEvent;
    Korvlib::Event<Data::StructBuyPet> buyPetEvent;
    Korvlib::Event<Data::StructPetUpgradeResult> upgradePetEvent;
    Korvlib::Event<Data::StructPetInfo> feedPetEvent;
    Korvlib::Event<Data::StructPetInfo> petInfoEvent;
};

} // namespace Model
