// The ask-for-gift pop-up swallows every touch at the default priority, so its own parts come before that.
#pragma once

namespace UI {

inline constexpr int kGiftButtonPriority = -5;
inline constexpr int kGiftAvatarPriority = -2;
inline constexpr int kGiftGridPriority = -1;

} // namespace UI
