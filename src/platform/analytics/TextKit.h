// A kit that sends nothing anywhere: it words each report as one line, such as "DCCoin::gain(Mail, 20, 120, Coin)",
// and hands that to a function. The desktop logs the lines, and tests read them.
#pragma once

#include "platform/analytics/Kit.h"

#include <functional>
#include <string>
#include <utility>

namespace analytics {

class TextKit final : public Kit {
public:
    // `write` is called on the thread that reports.
    explicit TextKit(std::function<void(const std::string& line)> write) : m_write(std::move(write)) {}

    void login(Text accountId) override;
    void logout() override;
    void setAccountType(int type) override;
    void setCoinNum(std::int64_t balance, Text coinType) override;
    void gainCoin(Text reason, std::int64_t amount, std::int64_t balance, Text coinType) override;
    void loseCoin(Text reason, std::int64_t amount, std::int64_t balance, Text coinType) override;
    void onCharge(Text orderId, double amount, Text currency, Text paymentType) override;
    void onChargeOnlySuccess(double amount, Text currency, Text paymentType) override;
    void getItem(Text name, Text itemType, int count, Text reason) override;
    void consumeItem(Text name, Text itemType, int count, Text reason) override;
    void buyItem(Text name, Text itemType, int count, std::int64_t price, Text coinType) override;
    void beginLevel(int number, Text name) override;
    void completeLevel(Text name) override;
    void failLevel(Text name, Text reason) override;
    void onEvent(Text id) override;
    void onLabelledEvent(Text id, Text label) override;

private:
    template <class... Args>
    void report(Text operation, const Args&... args) const;

    std::function<void(const std::string&)> m_write;
};

} // namespace analytics
