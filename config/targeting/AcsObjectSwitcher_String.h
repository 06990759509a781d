#pragma once
// Shows the objects whose key the configuration chooses for the device's region.

#include <string>
#include <vector>

#include "config/targeting/AcsUnits.h"
#include "config/targeting/BaseParser.h"

namespace TargetingAcs {

class AcsObjectSwitcher_String : public BaseParser {
 public:
  std::vector<AcsGO_String> sceneObjects;
  std::string defaultKey;

 protected:
  void OnEnable() override;

 private:
  void Switch(std::string key);
};

}  // namespace TargetingAcs
