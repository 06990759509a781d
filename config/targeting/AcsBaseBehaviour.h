#pragma once
// The base of the value components: when enabled (or on demand) each applies one value read
// under offers/config.

#include <string>

#include "engine/Component.h"

namespace AcsInspectorParse {

class AcsBaseBehaviour : public engine::Component {
 public:
  std::string acsDataKey = "ShowObject";
  bool ActivateWhenEnabled = true;

  void Activate() { SetValue(acsDataKey); }
  virtual void SetValue(const std::string& path) = 0;

 protected:
  void OnEnable() override {
    if (ActivateWhenEnabled) SetValue(acsDataKey);
  }
};

}  // namespace AcsInspectorParse
