#pragma once
// Shows one group of objects and hides another by whether the device's language is listed.

#include <vector>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"

namespace LocalizeSpace {

class LanguageSwitcher : public engine::Component {
 public:
  std::vector<engine::SystemLanguage> languages;
  bool status = false;
  std::vector<engine::Ref<engine::SceneObject>> objectsIfSeledted;
  std::vector<engine::Ref<engine::SceneObject>> objectIfUnselected;

 protected:
  void OnCreate() override;
};

}  // namespace LocalizeSpace
