#include "support/Allocations.h"

#include <dlfcn.h>

#include <cstddef>

namespace {

thread_local int allocations = 0;

} // namespace

// Counts, and passes on to the operator that it hides, which may be a sanitizer's.
void* operator new(std::size_t size) {
    static const auto next = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    ++allocations;
    return next(size);
}

int test::countAllocations(const std::function<void()>& work) {
    const int before = allocations;
    work();
    return allocations - before;
}
