/*
 * Keeps one exception describing the latest failure and reports it when the process terminates.
 * kv::fail() stores the text in the shared Hook and throws an object that carries none of it, so
 * unexpected_error_handler() reads the Hook and not the exception in flight. One table of standard
 * types serves both the label in the report and the typed copy that rethrow_exception() throws.
 */
#include "korvlib/errors/ErrorHook.h"

#include "engine/core/Singleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

struct Hook {
    std::unique_ptr<std::exception> held = std::make_unique<std::runtime_error>("unkown error");
    std::function<void(const std::string&)> store;
};

// One row of the table. Plain function pointers, made from lambdas without captures, let the whole
// table be constexpr.
struct StandardType {
    std::string_view label;
    bool (*matches)(const std::exception*);
    std::exception_ptr (*copy)(const std::exception&);
};

template <class T>
constexpr StandardType standardType(std::string_view label) {
    // The match also accepts classes derived from T, and the copy is then cut down to T. The
    // static_cast is unchecked, so copy() may only be called on a row whose matches() returned
    // true.
    return {label, [](const std::exception* exception) { return dynamic_cast<const T*>(exception) != nullptr; },
            [](const std::exception& exception) { return std::make_exception_ptr(static_cast<const T&>(exception)); }};
}

// Each type comes before its bases.
constexpr std::array kStandardTypes{
    standardType<std::bad_alloc>("std::bad_alloc: "),
    standardType<std::bad_exception>("std::bad_exception: "),
    standardType<std::domain_error>("std::domain_error: "),
    standardType<std::invalid_argument>("std::invalid_argument: "),
    standardType<std::length_error>("std::length_error: "),
    standardType<std::out_of_range>("std::out_of_range: "),
    standardType<std::logic_error>("std::logic_error: "),
    standardType<std::ios_base::failure>("std::ios_base::failure: "),
    standardType<std::overflow_error>("std::overflow_error: "),
    standardType<std::range_error>("std::range_error: "),
    standardType<std::underflow_error>("std::underflow_error: "),
    standardType<std::runtime_error>("std::runtime_error: "),
    standardType<std::exception>("std::exception: "),
};

const StandardType& typeOf(const std::exception& exception) {
    // The search cannot come up empty, because the last row, std::exception, matches everything;
    // without that row this could dereference the end. A std::out_of_range stops at its own row,
    // before std::logic_error.
    return *std::ranges::find_if(kStandardTypes, [&](const StandardType& type) { return type.matches(&exception); });
}

// Reports go to the server, which has no business knowing where the game was built.
std::string_view withinProject(std::string_view file) {
    // The last "src/" counts: "/home/src/game/src/korvlib/a.cpp" becomes "src/korvlib/a.cpp". A
    // path without one is kept whole.
    const std::size_t start = file.rfind("src/");
    return start == std::string_view::npos ? file : file.substr(start);
}

} // namespace

namespace kv {

void fail(std::string_view message, std::string_view file, int line) {
    const std::string text = fmt::format("{}({}): {}", withinProject(file), line, message);
    set_current_exception(std::make_unique<std::runtime_error>(text));
    throw std::exception();
}

// Replaces and destroys the exception held before, so pointers from current_exception() end here.
// The argument must not be null, since the terminate handler dereferences what is held.
void set_current_exception(std::unique_ptr<std::exception> exception) {
    engine::singleton<Hook>().held = std::move(exception);
}

const std::exception* current_exception() {
    return engine::singleton<Hook>().held.get();
}

void rethrow_exception(const std::exception& exception) {
    std::rethrow_exception(typeOf(exception).copy(exception));
}

void set_report_store(std::function<void(const std::string&)> store) {
    engine::singleton<Hook>().store = std::move(store);
}

} // namespace kv

void init_error_handler() {
    std::set_terminate(unexpected_error_handler);
}

void unexpected_error_handler() {
    const std::exception& held = *kv::current_exception();
    // Gives, for example, "std::runtime_error: src/a.cpp(12): message".
    const std::string report = fmt::format("{}{}", typeOf(held).label, held.what());
    std::puts(report.c_str());
    // abort() need not flush stdio buffers, so without this the report could be lost.
    std::fflush(stdout);

    // Taken, so that a failure while storing cannot come round to store again.
    if (const auto store = std::exchange(engine::singleton<Hook>().store, nullptr))
        store(report);
    std::abort();
}
