// Payment through the phone bill. An order goes to the Java side, which answers later, on a thread of its own.
#pragma once

#include <functional>
#include <string>

namespace Utils {

class MobileMMWrapper {
public:
    enum class Result { Paid, Failed };

    // Called on the Java side's thread, with a text for the player.
    using ResultHandler = std::function<void(Result, const std::string& text)>;

    static void order(int price);

    static void setResultHandler(ResultHandler handler);
    static void reportResult(Result result, const std::string& text);
};

} // namespace Utils
