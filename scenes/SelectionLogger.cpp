#include "scenes/SelectionLogger.h"

#include "engine/Log.h"
#include "globe/EarthDetail_ClickOnGlobe.h"

void SelectionLogger::OnEnable() {
  auto& s = EarthDetail_ClickOnGlobe::S();
  ListenWhileEnabled(s.SelectGlobeObject, [](const std::string& name) { engine::Log::Info("Selected sight: " + name); });
  ListenWhileEnabled(s.onSelectAnimal, [](const std::string& name) { engine::Log::Info("Selected animal: " + name); });
}
