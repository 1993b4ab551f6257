// What the application posts to the engine's notification centre.
#pragma once

namespace Controller {

inline constexpr const char* kComeToForegroundNotification = "event_come_to_foreground";
inline constexpr const char* kEnterBackgroundNotification = "applicationDidEnterBackground "; // With its blank.

// A game listens for this one, but the application does not post it: a paused game waits for the player.
inline constexpr const char* kEnterForegroundNotification = "applicationWillEnterForeground";

} // namespace Controller
