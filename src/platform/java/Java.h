// The one door to the Java side of the app. The host connects a Side: the real virtual machine, or a stand-in written
// in C++. A call whose class, method or object is missing does nothing and gives the default of its result type, and
// so does every call while no side is connected. Any thread may call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace java {

struct Method {
    const char* classPath;
    const char* name;
    const char* descriptor;
};

// An object that lives on the Java side. Only the side that made it knows what is inside.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectRef = std::shared_ptr<const Object>;

// Nothing (void, null, or a call that was not made), boolean, int, long, a UTF-8 String, any other object.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, ObjectRef>;
using Arguments = std::span<const Value>;

class Side {
public:
    virtual ~Side() = default;

    // Calls a method of `target`, or a static one when that is null.
    virtual Value call(const Method& method, const Object* target, Arguments arguments) = 0;
};

void connect(std::shared_ptr<Side> side);

namespace detail {

Value call(const Method& method, const Object* target, Arguments arguments);

template <class Result>
Result resultAs(Value value) {
    if constexpr (!std::is_void_v<Result>) {
        Result* result = std::get_if<Result>(&value);
        return result ? std::move(*result) : Result{};
    }
}

} // namespace detail

template <class Result = void, class... Args>
Result callStatic(const Method& method, const Args&... args) {
    const std::array<Value, sizeof...(Args)> arguments{Value(args)...};
    return detail::resultAs<Result>(detail::call(method, nullptr, arguments));
}

template <class Result = void, class... Args>
Result call(const ObjectRef& target, const Method& method, const Args&... args) {
    const std::array<Value, sizeof...(Args)> arguments{Value(args)...};
    return detail::resultAs<Result>(target ? detail::call(method, target.get(), arguments) : Value{});
}

} // namespace java
