#pragma once
// Puts the font that the configuration chooses for the device's region on the label.

#include <string>
#include <vector>

#include "config/targeting/AcsUnits.h"
#include "config/targeting/BaseParser.h"
#include "engine/ui/Text.h"

namespace TargetingAcs {

class AcsFontsChanger : public BaseParser {
 public:
  std::string pathToFont = "priorityFontType";
  std::vector<AcsFont> acsFonts;
  engine::Ref<engine::Text> text;

 protected:
  void OnEnable() override;

 private:
  void ChangeFont();
  void PutFont(int number);
};

}  // namespace TargetingAcs
