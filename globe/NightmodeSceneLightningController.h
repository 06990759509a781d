#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "globe/NightModeInfo.h"

// Switches between the day and the night lighting set at each change of night mode.
class NightmodeSceneLightningController : public engine::Component {
 public:
  std::shared_ptr<NightModeInfo> NightModeAsset;
  engine::Ref<engine::SceneObject> daymodeLighning, nightmodeLightning;

 protected:
  void OnEnable() override;

 private:
  void Apply(bool night);
};
