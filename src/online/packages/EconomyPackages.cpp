/*
 * Requests that change or fetch the player's balance, each answered with totals rather than
 * differences. Where the answer is one record, readWhole reads it; the others list their parts in
 * wire order. What the answer leaves out but the listener needs, such as a box number, is put into
 * m_reply while the request is built.
 */
#include "online/packages/EconomyPackages.h"

namespace WebSocketNS {

namespace {

// One reader for every reply that is a single record. The record type follows from the package's
// Reply, as in readWhole<Reply>.
template <class Record>
void readWhole(ResponseDataReader& in, Record& out) {
    in.fields(out);
}

} // namespace

BuyItemPackage::BuyItemPackage(std::uint32_t uid, const std::vector<std::uint16_t>& itemIds)
    : Package(ProtocolId::BuyItem) {
    request(uid, itemIds);
    reply(readWhole<Reply>);
}

BuyCoinPackage::BuyCoinPackage(std::uint32_t uid, std::uint32_t price) : Package(ProtocolId::BuyCoin) {
    request(uid, price);
    reply(readWhole<Reply>);
}

BuySoapPackage::BuySoapPackage(std::uint32_t uid, std::uint16_t count) : Package(ProtocolId::BuySoap) {
    request(uid, count);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.economy, out.soap); });
}

ResurgencePackage::ResurgencePackage(std::uint32_t uid, int number, int a, int b) : Package(ProtocolId::Resurgence) {
    // The three numbers come as ints but travel as one byte each.
    request(uid, low8(number), low8(a), low8(b));
    reply(readWhole<Reply>);
}

UnlockItemBoxPackage::UnlockItemBoxPackage(std::uint32_t uid, std::uint8_t boxNumber)
    : Package(ProtocolId::UnlockItemBox) {
    request(uid, boxNumber);
    // The answer holds only the balance, so the box is remembered from the request; otherwise the
    // listener could not tell which one was unlocked.
    m_reply.boxNumber = boxNumber;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.economy); });
}

LuckyBagPackage::LuckyBagPackage(std::uint32_t uid, bool useFree, int lastBuffStatus) : Package(ProtocolId::LuckyBag) {
    request(uid, useFree, low8(lastBuffStatus));
    // Whether this was a free draw is known only from the request, so it is noted here as a byte;
    // the reader below leaves it alone.
    m_reply.useFree = flag8(useFree);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.itemId, out.economy); });
}

IncreaseFriendsLimitPackage::IncreaseFriendsLimitPackage(std::uint32_t uid)
    : Package(ProtocolId::IncreaseFriendsLimit) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.economy, out.friendsLimit); });
}

SyncSoapPackage::SyncSoapPackage(std::uint32_t uid) : Package(ProtocolId::SyncSoap) {
    request(uid);
    reply(readWhole<Reply>);
}

SyncEconomyPackage::SyncEconomyPackage(std::uint32_t uid) : Package(ProtocolId::SyncEconomy) {
    request(uid);
    reply(readWhole<Reply>);
}

SyncEconomySoapPackage::SyncEconomySoapPackage(std::uint32_t uid) : Package(ProtocolId::SyncEconomySoap) {
    request(uid);
    // The balance comes first and the soap after it, as in BuySoapPackage, which fills the same
    // record.
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.economy, out.soap); });
}

} // namespace WebSocketNS
