/*
 * Writes analytics reports as lines of text instead of sending them to a service. The Kit methods
 * pass an operation name and their arguments, in order, to report(), which formats one call-like
 * string and hands it to m_write. Nothing is kept between reports, so reports from several threads
 * meet only in m_write, which has to cope with that.
 */
#include "platform/analytics/TextKit.h"

#include <fmt/ranges.h>

#include <tuple>

namespace analytics {

// A gain of 20 coins by mail gives "DCCoin::gain(Mail, 20, 120, Coin)" at a balance of 120, and a
// logout gives "DCAccount::logout()". Texts are neither quoted nor escaped, so a comma inside one
// looks like a separator.
template <class... Args>
void TextKit::report(Text operation, const Args&... args) const {
    // std::tie only refers to the arguments, which is enough because the string is complete before
    // m_write gets it.
    m_write(fmt::format("{}({})", operation, fmt::join(std::tie(args...), ", ")));
}

void TextKit::login(Text accountId) {
    report("DCAccount::login", accountId);
}

void TextKit::logout() {
    report("DCAccount::logout");
}

void TextKit::setAccountType(int type) {
    report("DCAccount::setAccountType", type);
}

void TextKit::setCoinNum(std::int64_t balance, Text coinType) {
    report("DCCoin::setCoinNum", balance, coinType);
}

void TextKit::gainCoin(Text reason, std::int64_t amount, std::int64_t balance, Text coinType) {
    report("DCCoin::gain", reason, amount, balance, coinType);
}

void TextKit::loseCoin(Text reason, std::int64_t amount, std::int64_t balance, Text coinType) {
    report("DCCoin::lost", reason, amount, balance, coinType);
}

void TextKit::onCharge(Text orderId, double amount, Text currency, Text paymentType) {
    report("DCVirtualCurrency::onCharge", orderId, amount, currency, paymentType);
}

void TextKit::onChargeOnlySuccess(double amount, Text currency, Text paymentType) {
    report("DCVirtualCurrency::onChargeOnlySuccess", amount, currency, paymentType);
}

void TextKit::getItem(Text name, Text itemType, int count, Text reason) {
    report("DCItem::get", name, itemType, count, reason);
}

void TextKit::consumeItem(Text name, Text itemType, int count, Text reason) {
    report("DCItem::consume", name, itemType, count, reason);
}

void TextKit::buyItem(Text name, Text itemType, int count, std::int64_t price, Text coinType) {
    report("DCItem::buy", name, itemType, count, price, coinType);
}

void TextKit::beginLevel(int number, Text name) {
    report("DCLevels::begin", number, name);
}

void TextKit::completeLevel(Text name) {
    report("DCLevels::complete", name);
}

void TextKit::failLevel(Text name, Text reason) {
    report("DCLevels::fail", name, reason);
}

void TextKit::onEvent(Text id) {
    report("DCEvent::onEvent", id);
}

// Shares its operation name with the plain event; the second argument tells them apart.
void TextKit::onLabelledEvent(Text id, Text label) {
    report("DCEvent::onEvent", id, label);
}

} // namespace analytics
