#include "scenes/SelectionLogger.h"

#include "engine/Log.h"
#include "globe/EarthDetail_ClickOnGlobe.h"

void SelectionLogger::OnEnable() {
  auto& s = EarthDetail_ClickOnGlobe::S();
  ListenWhileEnabled(s.SelectGlobeObject, [this](const std::string& name) {
    engine::Log::Info("Selected sight: " + name);
    if (objectSelector) objectSelector->SelectObject(name);
  });
  ListenWhileEnabled(s.onSelectAnimal, [this](const std::string& name) {
    engine::Log::Info("Selected animal: " + name);
    if (objectSelector) objectSelector->SelectObject(name);
  });
}
