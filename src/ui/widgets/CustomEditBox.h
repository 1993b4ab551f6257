#pragma once

#include "engine/controls/EditBox.h"

namespace Utils {

// The edit box of the game's text inputs.
class CustomEditBox : public engine::EditBox {
public:
    using EditBox::EditBox;

    // As if the player had tapped it.
    void openKeyboard() { focus(); }
};

} // namespace Utils
