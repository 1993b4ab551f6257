// The requests that count, list, open and collect system and gift mails.
#pragma once

#include "data/replies/Mail.h"
#include "online/packages/Package.h"

#include <cstdint>

namespace WebSocketNS {

struct MailsStatisticalPackage : Package<Data::StructMailsStatistical> {
    explicit MailsStatisticalPackage(std::uint32_t uid);
};

// Collects a gift mail or deletes a message. The kind is not sent; it only comes back in the record.
struct MailsRewardsPackage : Package<Data::StructReward> {
    MailsRewardsPackage(std::uint32_t uid, std::uint32_t mailId, std::uint32_t subId, std::uint8_t kind);
};

struct OnekeyMailsRewardsPackage : Package<Data::StructReward> {
    explicit OnekeyMailsRewardsPackage(std::uint32_t uid);
};

// Kind 1 lists system mails, 2 gift mails. Pages count from 1.
struct UnreaderMailsPackage : Package<Data::StructMailSystem> {
    UnreaderMailsPackage(std::uint32_t uid, std::uint8_t kind, std::uint8_t page, std::uint8_t pageSize);
};

struct MailDetailPackage : Package<Data::StructMail> {
    MailDetailPackage(std::uint32_t uid, std::uint32_t mailId, std::uint32_t subId);
};

} // namespace WebSocketNS
