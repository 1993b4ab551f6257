/*
 * Answers Java calls from a table of C++ functions keyed by the full signature, and gives an empty
 * Value when the table has no entry.
 */
#include "platform/java/StandInSide.h"

#include <fmt/format.h>

namespace java {

void StandInSide::defineConstant(const Method& method, Value result) {
    define(method, [result = std::move(result)](Arguments) { return result; });
}

Value StandInSide::call(const Method& method, const Object* /*target*/, Arguments arguments) {
    const auto found = m_methods.find(signatureOf(method));
    return found != m_methods.end() ? found->second(arguments) : Value{};
}

std::string StandInSide::signatureOf(const Method& method) {
    // The descriptor is part of the key, so overloads stay apart; the key of kVibrate ends in
    // "VibrateHelper.vibrate(I)V".
    return fmt::format("{}.{}{}", method.classPath, method.name, method.descriptor);
}

} // namespace java
