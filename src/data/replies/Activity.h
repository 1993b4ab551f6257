// The replies about running offers: banners, the reward after a recharge, and the announcement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Data {

struct StructActivityBanner {
    std::string imageUrl;
    std::string linkUrl;
};

struct StructActivityBannerList {
    std::uint8_t status = 0;
    std::vector<StructActivityBanner> banners;
};

struct StructActivityRechargeResult {
    std::uint8_t status = 0;
    std::uint32_t diamond = 0; // The balance, reward included.
    std::uint32_t rewardDiamond = 0;
};

struct StructAnnouncement {
    std::uint8_t status = 0;
    std::uint32_t value = 0;
    std::uint32_t publishTime = 0;
    std::string title;
    std::string content;
};

} // namespace Data
