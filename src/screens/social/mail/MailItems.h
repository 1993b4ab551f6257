// What the mailbox lists.
#pragma once

#include "data/GiftData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct MailFriendItem {
    std::uint32_t messageId = 0;
    std::uint32_t direction = 0; // This and the kind are those of StructMessage.
    std::uint32_t kind = 0;
    std::uint32_t time = 0;
    std::uint32_t friendId = 0;
    std::string friendName;
    std::string avatarUrl;
};

// A mail is known by its id and key together.
struct MailItem {
    std::uint32_t id = 0;
    std::uint32_t key = 0;
    std::uint32_t time = 0;
    std::string title;
    std::string content;
};

struct MailSystemItem : MailItem {
    int kind = 1;                // One of StructMail's types, once it is known.
    int extra = -1;              // The pet of a pet mail.
    std::vector<GiftData> gifts; // Only in an opened mail.
};

} // namespace Data
