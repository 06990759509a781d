#include "services/DesktopTexts.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "localization/Localizator.h"

namespace DesktopTexts {

std::string DeviceLanguageCode() {
  const engine::SystemLanguage language = engine::Device::Language();
  return language == engine::SystemLanguage::Arabic ? "AR" : LocalizeSpace::LanguageCodeOf(language);
}

nlohmann::json Load(const std::string& folder, const std::string& code) {
  for (const std::string& candidate : {code, std::string("EN")}) {
    const auto text = engine::Resources::LoadText(folder + "/" + candidate);
    if (!text) continue;
    nlohmann::json texts = nlohmann::json::parse(*text, nullptr, false);
    if (texts.is_object()) return texts;
    engine::Log::Error("window texts " + folder + "/" + candidate + " are not a JSON object");
  }
  engine::Log::Error("no window texts in " + folder);
  return nlohmann::json::object();
}

std::string Text(const nlohmann::json& texts, const std::string& key) {
  const auto found = texts.find(key);
  return found != texts.end() && found->is_string() ? found->get<std::string>() : key;
}

}  // namespace DesktopTexts
