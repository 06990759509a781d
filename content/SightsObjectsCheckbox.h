#pragma once
// The check box of one group of objects: shows or hides every object of its layer's array and
// remembers the state under the group's key.

#include <string>

#include "content/ControllerLayers.h"
#include "content/GlobeObjectsView.h"
#include "ui/AbstractCheckbox.h"

class SightsObjectsCheckbox : public AbstractCheckbox {
 public:
  engine::Ref<GlobeObjectsView> sights;
  ControllerLayers::TypeLayer type = ControllerLayers::TypeLayer::Landmarks;
  std::string keyPrefs;  // computed from `type` when the box starts

  void SetState(bool state) override;
  // "AnimalsActive", "PeoplesActive", "FloraActive"; "SightsObjectsActive" for any other value.
  static std::string KeyPrefs(ControllerLayers::TypeLayer type);

 protected:
  void OnStart() override;
  void SetStateAction(bool state) override;
};
