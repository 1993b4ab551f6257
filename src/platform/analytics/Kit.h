// What the game needs of an analytics kit. The host connects one; until then reports go nowhere. Only
// Utils::LogHelper talks to it, and a kit must accept reports from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace analytics {

class Kit {
public:
    using Text = std::string_view;

    virtual ~Kit() = default;

    virtual void login(Text accountId) = 0;
    virtual void logout() = 0;
    virtual void setAccountType(int type) = 0;

    virtual void setCoinNum(std::int64_t balance, Text coinType) = 0;
    virtual void gainCoin(Text reason, std::int64_t amount, std::int64_t balance, Text coinType) = 0;
    virtual void loseCoin(Text reason, std::int64_t amount, std::int64_t balance, Text coinType) = 0;

    virtual void onCharge(Text orderId, double amount, Text currency, Text paymentType) = 0;
    virtual void onChargeOnlySuccess(double amount, Text currency, Text paymentType) = 0;

    virtual void getItem(Text name, Text itemType, int count, Text reason) = 0;
    virtual void consumeItem(Text name, Text itemType, int count, Text reason) = 0;
    virtual void buyItem(Text name, Text itemType, int count, std::int64_t price, Text coinType) = 0;

    virtual void beginLevel(int number, Text name) = 0;
    virtual void completeLevel(Text name) = 0;
    virtual void failLevel(Text name, Text reason) = 0;

    virtual void onEvent(Text id) = 0;
    virtual void onLabelledEvent(Text id, Text label) = 0;
};

void connect(std::shared_ptr<Kit> kit);

// Null while none is connected.
std::shared_ptr<Kit> connectedKit();

} // namespace analytics
