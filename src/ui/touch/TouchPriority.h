// Who is asked first about a touch, across the whole game: the lower the number, the earlier. A delegate that swallows
// keeps a touch it claims from everyone after it, so a modal pop-up claims every touch at a number lower than anything
// of the screen it covers, and its own parts come lower still.
#pragma once

#include "engine/controls/Menu.h"

namespace UI {

inline constexpr int kCurtainPriority = -128; // The fog curtain and the resume countdown.
inline constexpr int kPopUpButtonPriority = -127;
inline constexpr int kPopUpMaskPriority = -126;
inline constexpr int kSceneMaskPriority = -125;
inline constexpr int kPauseButtonPriority = -101;   // Also the switches of the settings.
inline constexpr int kPetShopButtonPriority = -101; // A pet shop row's upgrade and feed buttons, ahead of its list.
inline constexpr int kStageOverlayPriority = -100;  // The pause menu, the game-over animation, the boss announcement.
inline constexpr int kStageItemPriority = -99;
inline constexpr int kCustomerPriority = -98;
inline constexpr int kLightSwitchPriority = -97;
inline constexpr int kIceBlockPriority = -96;

// The gift-code exchange, over the main menu.
inline constexpr int kGiftCodeControlPriority = -101;
inline constexpr int kGiftCodeMaskPriority = -100;

// The modal pop-ups of the screens (the social ones, the lottery's card). The player's information also opens over
// the others, so it comes first.
inline constexpr int kInfoPopUpButtonPriority = -9;
inline constexpr int kInfoPopUpPriority = -8;
inline constexpr int kModalButtonPriority = -7;   // A modal pop-up's buttons and text fields.
inline constexpr int kModalListItemPriority = -6; // The avatars in a modal pop-up's list, before the list.
inline constexpr int kModalListPriority = -5;     // A modal pop-up's list.
inline constexpr int kModalPriority = -4;         // The pop-up itself: it claims every touch that reaches it.

// What lies beneath them.
inline constexpr int kMenuPriority = engine::Menu::kTouchPriority; // Every menu.
inline constexpr int kLotteryCardPriority = -2;
inline constexpr int kGaugePriority = -1;      // The mini-games' gauges, the tutorial's skip button.
inline constexpr int kTabBarPriority = -1;     // The tabs of the social screens.
inline constexpr int kBackButtonPriority = -1; // The round chooser's back button, before its cards.
inline constexpr int kDefaultPriority = 0;
inline constexpr int kTablePriority = 1; // Also the cover view.
inline constexpr int kScrollViewPriority = 2;

} // namespace UI
