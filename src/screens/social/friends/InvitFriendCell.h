#pragma once

#include "engine/controls/TableView.h"

namespace UI {

// The add-friends row at the end of the friends' rank. What a tap on it does is up to its table.
class InvitFriendCell : public engine::TableCell {
public:
    static constexpr engine::Size kSize{502, 85};

    InvitFriendCell();
};

} // namespace UI
