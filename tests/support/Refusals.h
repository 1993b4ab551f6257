// What a checked load names when it refuses: the file that engine::MissingAsset says is missing or damaged, and why.
#pragma once

#include "engine/core/MissingAsset.h"

#include <string>

namespace test {

// "it loads" when `load` throws nothing.
template <class Load>
std::string refusedFile(Load&& load) {
    try {
        load();
    } catch (const engine::MissingAsset& missing) {
        return missing.file();
    }
    return "it loads";
}

// What the refusal says, file and detail, or "it loads" when `load` throws nothing.
template <class Load>
std::string refusal(Load&& load) {
    try {
        load();
    } catch (const engine::MissingAsset& missing) {
        return missing.what();
    }
    return "it loads";
}

} // namespace test
