#pragma once
// Shows the one object whose number the configuration chooses for the device's region.

#include <vector>

#include "config/targeting/AcsUnits.h"
#include "config/targeting/BaseParser.h"

namespace TargetingAcs {

class AcsObjectSwitcher_Int : public BaseParser {
 public:
  std::vector<AcsGO_Int> sceneObjects;

 protected:
  void OnEnable() override;
};

}  // namespace TargetingAcs
