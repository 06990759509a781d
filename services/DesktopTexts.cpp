#include "services/DesktopTexts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/OutsideText.h"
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
    if (text->size() > MAX_FILE_BYTES) {
      engine::Log::Error("window texts " + folder + "/" + candidate + " are larger than " +
                         std::to_string(MAX_FILE_BYTES) + " bytes");
      continue;
    }
    nlohmann::json texts = engine::Json::Parse(*text);
    if (texts.is_object()) return texts;
    engine::Log::Error("window texts " + folder + "/" + candidate + " are not a JSON object");
  }
  engine::Log::Error("no window texts in " + folder);
  return nlohmann::json::object();
}

std::string Text(const nlohmann::json& texts, const std::string& key) {
  const auto found = texts.find(key);
  if (found == texts.end() || !found->is_string()) return key;
  return engine::OutsideText::Clean(found->get_ref<const std::string&>(), SHORT_TEXT_CHARACTERS);
}

std::string Paragraphs(const nlohmann::json& texts, const std::string& key) {
  const auto found = texts.find(key);
  if (found == texts.end() || !found->is_array()) return Text(texts, key);
  std::string joined;
  std::size_t left = LONG_TEXT_CHARACTERS, paragraphs = 0;
  for (const nlohmann::json& paragraph : *found) {
    if (!paragraph.is_string()) continue;
    if (left <= 2 || paragraphs++ == MAX_PARAGRAPHS) break;
    if (!joined.empty()) {
      joined += "\n\n";
      left -= 2;
    }
    std::string kept =
        engine::OutsideText::Clean(paragraph.get_ref<const std::string&>(), std::min(left, PARAGRAPH_CHARACTERS));
    std::replace(kept.begin(), kept.end(), '\n', ' ');
    left -= static_cast<std::size_t>(std::count_if(kept.begin(), kept.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    joined += kept;
  }
  return joined;
}

}  // namespace DesktopTexts
