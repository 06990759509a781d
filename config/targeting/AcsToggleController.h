#pragma once
// Switches on the toggle whose number the configuration chooses for the device's region.

#include <vector>

#include "config/targeting/AcsUnits.h"
#include "config/targeting/BaseParser.h"

namespace TargetingAcs {

class AcsToggleController : public BaseParser {
 public:
  std::vector<AcsToggleObject> toggleObjects;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  std::vector<int> numbers;
  AcsToggleObject* toggleObject = nullptr;

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Choose(int number);
};

}  // namespace TargetingAcs
