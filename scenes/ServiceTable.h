#pragma once

#include <vector>

#include "app/VornResourcesManager.h"

namespace scenes {

// The services this build can start, keyed by their text resource in "CustomCode".
std::vector<ServiceEntry> ServiceTable();

}  // namespace scenes
