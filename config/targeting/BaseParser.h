#pragma once
// The base of the targeting components: after start-up has finished it reads one value under
// balance/config, picks it by the device's region, and hands it to the subclass as a number or
// a text.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace TargetingAcs {

class BaseParser : public engine::Component {
 public:
  std::string pathToRegionTexts;
  engine::Event<int> onIntParse;
  engine::Event<const std::string&> onStringParse;
  bool parsed = false;
  bool isInt = false;
  bool isString = false;
  int priority = 0;
  std::string region = "default";

  bool TryGetPriority(int& value) const;
  bool TryGetRegion(std::string& value) const;

 protected:
  void OnStart() override;
  void ParceInfo();
  // The number at the path, picked by region; 0 (and an error line) when there is none.
  int ParceInt(const std::string& path);
  // The text at the path, picked by region; "default" (and an error line) when there is none.
  std::string ParceString(const std::string& path);
};

}  // namespace TargetingAcs
