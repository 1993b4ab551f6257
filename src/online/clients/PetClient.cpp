/*
 * Sends the pet and lottery requests and keeps the player's balances in step with them. Buying a
 * pet and drawing in the lottery store the balances that the reply brings, while upgrading and
 * feeding request a sync instead. Where balances are involved, that step comes before the event.
 * The list and the start and end of a lottery are passed on unchecked.
 */
#include "online/clients/PetClient.h"

#include "online/packages/PetPackages.h"
#include "platform/analytics/LogHelper.h"
#include "player/GlobalData.h"

namespace Model {

using namespace WebSocketNS;

void PetClient::postPetInfo(std::uint32_t ownerUid, std::uint16_t petId) {
    ask<PetInfoPackage>(uid(), ownerUid, petId).connect(this, unlessRefused(petInfoEvent));
}

void PetClient::postUsePet(std::uint16_t petId) {
    ask<UsePetPackage>(uid(), petId).connect(this, unlessRefused(usePetEvent));
}

void PetClient::postBuyPet(std::uint16_t petId) {
    ask<BuyPetPackage>(uid(), petId).connect(this, [this](const Data::StructBuyPet& reply) {
        // The purchase is logged and the economy stored only after this check, so a failed one
        // leaves no trace in either.
        if (!checkPurchase(reply.status))
            return;
        Utils::LogHelper::buyPet(static_cast<_pet_id>(reply.petId));
        player().setEconomy(reply.economy);
        buyPetEvent.fire(reply);
    });
}

// The flag tells the server whether to upgrade or just to answer; both replies take the same path,
// so a mere question that succeeds also requests a sync.
void PetClient::postUpgradePet(std::uint16_t petId, bool upgrade) {
    ask<UpgradePetPackage>(uid(), petId, flag8(upgrade))
        .connect(this, [this](const Data::StructPetUpgradeResult& reply) {
            if (!checkSuccess(reply.status))
                return;
            player().syncEconomy();
            upgradePetEvent.fire(reply);
        });
}

void PetClient::postFeedPet(std::uint32_t ownerUid, std::uint16_t petId, std::uint16_t foodId, bool fromStock) {
    ask<FeedPetPackage>(uid(), ownerUid, petId, foodId, flag8(fromStock))
        .connect(this, [this](const Data::StructPetInfo& reply) {
            // Only the sync depends on success. The event stands outside the condition, so
            // listeners have to look at the status themselves.
            if (checkSuccess(reply.status))
                player().syncEconomy();
            feedPetEvent.fire(reply);
        });
}

void PetClient::postLottery() {
    ask<LotteryPackage>(uid()).connect(this, [this](const Data::StructLotteryResult& reply) {
        if (!checkSuccess(reply.status))
            return;
        // A draw can change both balances, so economy and soap are stored together before
        // listeners see the result.
        player().setEconomy(reply.economy);
        player().setSoap(reply.soap);
        lotteryEvent.fire(reply);
    });
}

void PetClient::postPetList() {
    ask<PetListPackage>(uid()).connect(this, petListEvent);
}

void PetClient::postStartLottery(std::uint16_t petId) {
    ask<StartLotteryPackage>(uid(), petId).connect(this, startLotteryEvent);
}

void PetClient::postQiutLottery() {
    ask<QuitLotteryPackage>(uid()).connect(this, quitLotteryEvent);
}

} // namespace Model
