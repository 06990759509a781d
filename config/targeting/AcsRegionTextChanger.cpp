#include "config/targeting/AcsRegionTextChanger.h"

#include "config/targeting/LanguageParser.h"
#include "engine/Culture.h"
#include "engine/Log.h"

namespace TargetingAcs {

void AcsRegionTextChanger::OnEnable() {
  if (!text) text = Owner().GetComponent<engine::Text>();
  isString = true;
  ListenWhileEnabled(onStringParse, [this](const std::string& key) { ChangeText(key); });
}

void AcsRegionTextChanger::ChangeText(const std::string& key) {
  std::string value = LanguageParser::CurrentButtonText(pathToTextContainer, key);
  if (isUpper) value = engine::Culture::ToUpper(value, engine::Device::CultureName());
  if (value.empty())
    engine::Log::Error("Path to Acs container was invalid : " + pathToTextContainer + " + " + key);
  if (text) text->text = value;
}

}  // namespace TargetingAcs
