// What the loads of a screen throw when a file that it cannot do without is missing or damaged: a layout, a picture, a
// sheet's frame, a font, particles (engine::MissingAsset). The screen then does not open. The few places that every
// screen goes through catch it (a scene's preparation, the pop-up and widget factories, a table's cells, a stage's
// build), and the game goes on where it was. Each refusal goes through reportMissing, which names the file in the log
// and tells the player with the "files missing" tip. Faults in our own code go to the error hook instead.
#pragma once

#include "engine/controls/TableView.h"
#include "engine/core/MissingAsset.h"

#include <string_view>
#include <type_traits>

namespace UI {

using engine::MissingAsset;

// What was made from `file`, by a factory whose only way to fail is a missing or damaged file; throws MissingAsset
// when it is null. A factory that can fail for other reasons is checked with kv::check instead.
template <class T>
T& required(T* made, std::string_view file) {
    if (!made)
        throw MissingAsset(file);
    return *made;
}

// Logs that `screen` does not open for want of the file, and shows the player the tip on the current scene.
void reportMissing(std::string_view screen, const MissingAsset& missing);

// Makes a pop-up, a widget or a part of a screen that the screen is whole without. Null, with the file named in the
// log and the tip shown, when one of its files is missing, or when a list in it could make none of its rows. `make`
// gives a reference, or a pointer that may itself be null.
template <class Make>
auto createOrNull(std::string_view what, Make make) {
    using Made = decltype(make());
    using Pointer = std::conditional_t<std::is_pointer_v<Made>, Made, std::remove_reference_t<Made>*>;
    try {
        Pointer made{};
        if constexpr (std::is_pointer_v<Made>)
            made = make();
        else
            made = &make();
        if constexpr (std::is_base_of_v<engine::Node, std::remove_cvref_t<std::remove_pointer_t<Pointer>>>) {
            if (made)
                engine::TableView::requireRows(*made);
        }
        return made;
    } catch (const MissingAsset& missing) {
        reportMissing(what, missing);
        return Pointer{};
    }
}

} // namespace UI
