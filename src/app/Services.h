#pragma once

// Connects every upward interface that the lower floors declare (see docs/architecture.md). Once, at launch.
void connectServices();
