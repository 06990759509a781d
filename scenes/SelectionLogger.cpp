#include "scenes/SelectionLogger.h"

#include "engine/Log.h"
#include "globe/EarthDetail_ClickOnGlobe.h"

void SelectionLogger::OnEnable() {
  auto& s = EarthDetail_ClickOnGlobe::S();
  sight_ = s.SelectGlobeObject.Subscribe([](const std::string& name) { engine::Log::Info("Selected sight: " + name); });
  animal_ = s.onSelectAnimal.Subscribe([](const std::string& name) { engine::Log::Info("Selected animal: " + name); });
}

void SelectionLogger::OnDisable() {
  auto& s = EarthDetail_ClickOnGlobe::S();
  s.SelectGlobeObject.Unsubscribe(sight_);
  s.onSelectAnimal.Unsubscribe(animal_);
}
