#pragma once

// Connects every upward interface that the lower floors declare (see docs/architecture.md). Once, at launch.
void connectServices();

// Tells the player, on the current scene, that the save could not be written. On the UI thread.
void showSaveFailedTip();
