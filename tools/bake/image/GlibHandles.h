// Ownership and errors of the GLib libraries, in C++ terms.
#pragma once

#include <glib-object.h>

#include <memory>
#include <stdexcept>

namespace bake {

struct GlibRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <typename T>
using GlibHandle = std::unique_ptr<T, GlibRelease>;

// Calls `function` with a GError** after the arguments, and throws what it reports there.
template <typename Function, typename... Args>
auto checked(Function function, Args... args) {
    GError* error = nullptr;
    const auto result = function(args..., &error);
    if (const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free); owned)
        throw std::runtime_error(owned->message);
    return result;
}

} // namespace bake
