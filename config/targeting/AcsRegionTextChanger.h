#pragma once
// Writes the text the configuration chooses for the device's region, in the device's language.

#include <string>

#include "config/targeting/BaseParser.h"
#include "engine/ui/Text.h"

namespace TargetingAcs {

class AcsRegionTextChanger : public BaseParser {
 public:
  std::string pathToTextContainer = "texts";
  bool isUpper = false;
  engine::Ref<engine::Text> text;

 protected:
  void OnEnable() override;

 private:
  void ChangeText(const std::string& key);
};

}  // namespace TargetingAcs
