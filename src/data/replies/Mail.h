// The replies about system and gift mails. A mail is known by its mailId and subId together.
#pragma once

#include "data/GiftData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct StructMail {
    static constexpr std::uint8_t kPetMail = 2; // The three types.
    static constexpr std::uint8_t kGiftMail = 3;
    static constexpr std::uint8_t kMessageMail = 4;

    std::uint8_t status = 0;
    std::uint32_t mailId = 0;
    std::uint32_t subId = 0;
    std::uint32_t time = 0;
    std::string title; // In a list only.
    std::string content;
    std::uint8_t type = 0;
    std::uint16_t petId = 0;
    std::vector<StructGift> gifts; // In the detail only.
};

struct StructMailSystem {
    std::uint8_t status = 0;
    std::vector<StructMail> mails;
    std::uint8_t page = 0; // From the request.
};

// The ids and the kind (the mail's type) come from the request, and are 0 when all mails were taken at once.
struct StructReward {
    std::uint8_t status = 0;
    std::uint32_t mailId = 0;
    std::uint32_t subId = 0;
    std::uint8_t kind = 0;
    std::vector<StructGift> gifts;
};

struct StructMailsStatistical {
    std::uint8_t status = 0;
    std::uint16_t unreadCount1 = 0;
    std::uint16_t unreadCount2 = 0;
};

} // namespace Data
