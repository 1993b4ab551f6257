// Who is asked first about a touch, across the whole game: the lower the number, the earlier.
#pragma once

namespace UI {

inline constexpr int kCurtainPriority = -128; // The fog curtain and the resume countdown.
inline constexpr int kPopUpButtonPriority = -127;
inline constexpr int kPopUpMaskPriority = -126;
inline constexpr int kSceneMaskPriority = -125;
inline constexpr int kPauseButtonPriority = -101;
inline constexpr int kStageOverlayPriority = -100; // The pause menu, the game-over animation, the boss announcement.
inline constexpr int kStageItemPriority = -99;
inline constexpr int kCustomerPriority = -98;
inline constexpr int kLightSwitchPriority = -97;
inline constexpr int kIceBlockPriority = -96;
inline constexpr int kGaugePriority = -1; // Also the tutorial's skip button.
inline constexpr int kDefaultPriority = 0;
inline constexpr int kTablePriority = 1; // Also the cover view.
inline constexpr int kScrollViewPriority = 2;

} // namespace UI
