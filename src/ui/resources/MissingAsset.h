// What the loads of a screen throw when a file that it cannot do without is missing or damaged: any kind of file that
// the game installs (engine::MissingAsset). The screen then does not open. The few places that every
// screen goes through catch it (a scene's preparation, the pop-up and widget factories, a table's cells, a stage's
// build), log an error that names the file, and the game goes on where it was. Faults in our own code go to the error
// hook instead.
#pragma once

#include "engine/core/MissingAsset.h"

#include <string_view>

namespace UI {

// What was made from `file`, by a factory whose only way to fail is a missing or damaged file; throws MissingAsset
// when it is null. A factory that can fail for other reasons is checked with kv::check instead.
template <class T>
T& required(T* made, std::string_view file) {
    if (!made)
        throw engine::MissingAsset(file);
    return *made;
}

// Makes a pop-up or a widget. Null, with the file named in the log, when one of its files is missing.
template <class Make>
auto createOrNull(std::string_view what, Make make) -> decltype(&make()) {
    try {
        return &make();
    } catch (const engine::MissingAsset& missing) {
        missing.report(what);
        return nullptr;
    }
}

} // namespace UI
