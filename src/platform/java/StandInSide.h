// A Java side without Java: a table of C++ functions, for the desktop and for tests. A method that has not been
// defined is missing. Define methods before another thread can call them.
#pragma once

#include "platform/java/Java.h"

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

namespace java {

class StandInSide : public Side {
public:
    // `body` takes the Arguments, and returns the method's result or nothing.
    template <class Body>
    void define(const Method& method, Body body) {
        m_methods[signatureOf(method)] = [body = std::move(body)](Arguments arguments) -> Value {
            if constexpr (std::is_void_v<decltype(body(arguments))>) {
                body(arguments);
                return {};
            } else {
                return body(arguments);
            }
        };
    }

    void defineConstant(const Method& method, Value result);

    Value call(const Method& method, const Object* target, Arguments arguments) override;

private:
    static std::string signatureOf(const Method& method);

    std::map<std::string, std::function<Value(Arguments)>> m_methods;
};

} // namespace java
