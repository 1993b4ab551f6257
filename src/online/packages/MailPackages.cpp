/*
 * Builds the mail requests and the decoders that fill their records once decodeResult has read a
 * status other than refused. Values that the decoders do not read, such as ids, kind and page, are
 * put into m_reply beforehand, so a listener can match even a refused reply to its mail. The order
 * inside request() and fields() is the wire order.
 */
#include "online/packages/MailPackages.h"

namespace WebSocketNS {

MailsStatisticalPackage::MailsStatisticalPackage(std::uint32_t uid) : Package(ProtocolId::MailsStatistical) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.unreadCount1, out.unreadCount2); });
}

MailsRewardsPackage::MailsRewardsPackage(std::uint32_t uid, std::uint32_t mailId, std::uint32_t subId,
                                         std::uint8_t kind)
    : Package(ProtocolId::MailsRewards) {
    request(uid, mailId, subId);
    m_reply.mailId = mailId;
    m_reply.subId = subId;
    m_reply.kind = kind;
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.gifts); });
}

OnekeyMailsRewardsPackage::OnekeyMailsRewardsPackage(std::uint32_t uid) : Package(ProtocolId::OnekeyMailsRewards) {
    request(uid);
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.gifts); });
}

UnreaderMailsPackage::UnreaderMailsPackage(std::uint32_t uid, std::uint8_t kind, std::uint8_t page,
                                           std::uint8_t pageSize)
    : Package(ProtocolId::UnreaderMails) {
    // The kind comes second among the parameters but last on the wire.
    request(uid, page, pageSize, kind);
    m_reply.page = page;
    reply([](ResponseDataReader& in, Reply& out) {
        for (auto& row : in.rows(out.mails))
            in.fields(row.mailId, row.subId, row.type, row.time, row.petId, row.title, row.content);
    });
}

MailDetailPackage::MailDetailPackage(std::uint32_t uid, std::uint32_t mailId, std::uint32_t subId)
    : Package(ProtocolId::MailDetail) {
    request(uid, mailId, subId);
    m_reply.mailId = mailId;
    m_reply.subId = subId;
    // The pet id precedes the time here, while a row of the mail list has them the other way
    // round.
    reply([](ResponseDataReader& in, Reply& out) { in.fields(out.type, out.petId, out.time, out.content, out.gifts); });
}

} // namespace WebSocketNS
