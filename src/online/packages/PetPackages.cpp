/*
 * Builds the pet and lottery requests and the decoders for their replies. What the decoders do not
 * read, such as the pet or its owner, is stored in m_reply when the package is made and comes back
 * with the record. Feeding and asking for a pet's details share one record but fill different
 * parts of it, so a listener must know which request it came from.
 */
#include "online/packages/PetPackages.h"

#include <algorithm>
#include <span>

namespace WebSocketNS {

namespace {

// The reply gives no count for the costs, so this number is part of the wire format.
constexpr std::size_t kLotteryDraws = 3;
constexpr std::uint8_t kUpgradeNow = 1;

} // namespace

PetListPackage::PetListPackage(std::uint32_t uid) : Package(ProtocolId::PetList) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.pets)) {
            in.fields(row.petId, row.level, row.listValue);
            // Not read from the reply; it marks the rows that came with this list.
            row.listed = 1;
        }
    });
}

BuyPetPackage::BuyPetPackage(std::uint32_t uid, std::uint16_t petId) : Package(ProtocolId::BuyPet) {
    request(uid, petId);
    m_reply.petId = petId;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.economy); });
}

UsePetPackage::UsePetPackage(std::uint32_t uid, std::uint16_t petId) : Package(ProtocolId::UsePet) {
    request(uid, petId);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.petId, out.value); });
}

UpgradePetPackage::UpgradePetPackage(std::uint32_t uid, std::uint16_t petId, std::uint8_t mode)
    : Package(ProtocolId::UpgradePet) {
    request(uid, petId, mode);
    // Tells what was asked, not what happened: with mode 1 it stays true even when the server
    // refuses, so the status has to be checked as well.
    m_reply.upgraded = mode == kUpgradeNow;
    reply([](ResponseDataReader& in, Reply& out) {
        in.fields(out.value, out.level, out.maxLevel, out.times, out.percents, out.coinPlus, out.scorePlus,
                  out.diamondCost, out.coinCost, out.nextPlus2, out.nextPlus1);
        // The list is counted, but only its first few entries are read; any more stay unread.
        std::uint8_t count = 0;
        in.fields(count);
        // The smaller of the two numbers keeps first() within the span, where going past the end
        // is undefined. With room for 3, a count of 5 would read 3 effects; a count of 2 would
        // read 2 and leave the third as it was.
        for (std::uint8_t& effect : std::span(out.effects).first(std::min<std::size_t>(count, out.effects.size())))
            in.fields(effect);
    });
}

FeedPetPackage::FeedPetPackage(std::uint32_t uid, std::uint32_t ownerUid, std::uint16_t petId, std::uint16_t foodId,
                               std::uint8_t fromStock)
    : Package(ProtocolId::FeedPet) {
    request(uid, ownerUid, petId, foodId, fromStock);
    m_reply.ownerUid = ownerUid;
    m_reply.petId = petId;
    m_reply.foodId = foodId;
    // The level is not among these fields, so the record does not have it from the server after a
    // feeding.
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.love, out.loveMax, out.countDown); });
}

StartLotteryPackage::StartLotteryPackage(std::uint32_t uid, std::uint16_t petId) : Package(ProtocolId::StartLottery) {
    request(uid, petId);
    reply([](ResponseDataReader& in, Reply& out) {
        // Sized before the loop, which would otherwise read nothing and leave the first cost to be
        // taken as the start of the prizes.
        out.costs.resize(kLotteryDraws);
        for (std::uint8_t& cost : out.costs)
            in.fields(cost);
        for (auto& row : in.rows(out.prizes))
            in.fields(row.position, row.gift);
    });
}

LotteryPackage::LotteryPackage(std::uint32_t uid) : Package(ProtocolId::Lottery) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.prizePosition, out.economy, out.soap); });
}

// Sets no decoder, which decodeResult allows for: the listener gets the status alone.
QuitLotteryPackage::QuitLotteryPackage(std::uint32_t uid) : Package(ProtocolId::QuitLottery) {
    request(uid);
}

PetInfoPackage::PetInfoPackage(std::uint32_t uid, std::uint32_t ownerUid, std::uint16_t petId)
    : Package(ProtocolId::PetInfo) {
    request(uid, ownerUid, petId);
    m_reply.ownerUid = ownerUid;
    m_reply.petId = petId;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.level, out.love, out.loveMax, out.countDown); });
}

} // namespace WebSocketNS
