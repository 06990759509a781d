#pragma once
// Forwards to the one consent bridge of the platform this program is built for (the desktop's
// own consent window on Linux), made on first use and kept for the run.

#include <memory>
#include <string>

#include "services/consent/INativeBridge.h"

namespace GDPRController::NativeBridge {

INativeBridge& Bridge();
// Replaces the bridge (tests choose one).
void Use(std::unique_ptr<INativeBridge> bridge);

bool GetDebugMode();
// Sets the bridge's debug mode and says so in the log.
void SetDebugMode(bool debugMode);

}  // namespace GDPRController::NativeBridge
