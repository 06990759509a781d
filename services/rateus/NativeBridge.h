#pragma once
// Forwards to the one review bridge of the platform this program is built for (the desktop's
// own prompt on Linux), made on first use and kept for the run.

#include <memory>
#include <string>

#include "services/rateus/INativeBridge.h"

namespace ReviewsManager::NativeBridge {

INativeBridge& Bridge();
// Replaces the bridge (tests choose one).
void Use(std::unique_ptr<INativeBridge> bridge);

void Activate(const std::string& objectName, const std::string& handlerName);
void ShowReview();
bool IsReviewReadyToShow();

}  // namespace ReviewsManager::NativeBridge
