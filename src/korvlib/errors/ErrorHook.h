// Broken internal rules are fatal. A failed check hands the hook an exception that names its place, and throws;
// nothing catches that, and the terminate handler prints and stores a report of the exception that the hook holds.
// UI thread only.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kv {

// Hands over a std::runtime_error with "file(line): message", then throws a plain std::exception.
[[noreturn]] void fail(std::string_view message = {}, std::string_view file = __builtin_FILE(),
                       int line = __builtin_LINE());

inline void check(bool holds, std::string_view message = {}, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
    if (!holds) [[unlikely]]
        fail(message, file, line);
}

void set_current_exception(std::unique_ptr<std::exception> exception);

// Never null: until one is handed over, it is a std::runtime_error that says so.
const std::exception* current_exception();

// Throws a copy, as the most specific standard type that `exception` has.
[[noreturn]] void rethrow_exception(const std::exception& exception);

// Where the terminate handler stores its report, after printing it.
void set_report_store(std::function<void(const std::string& report)> store);

} // namespace kv

// Installs unexpected_error_handler() as the process's terminate handler.
void init_error_handler();
[[noreturn]] void unexpected_error_handler();
