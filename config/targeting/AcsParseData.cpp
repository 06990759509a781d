#include "config/targeting/AcsParseData.h"

#include <nlohmann/json.hpp>

#include "config/GCCconfigsHandler.h"
#include "engine/Log.h"

namespace Acs {

std::optional<nlohmann::json> Find(const std::string& section, const std::string& path) {
  const nlohmann::json& document = GCCconfigsHandler::jsonNode();
  if (!GCCconfigsHandler::S().EndInit.IsOpen() || !document.is_object()) return std::nullopt;
  const auto sectionIt = document.find(section);
  if (sectionIt == document.end() || !sectionIt->is_object()) return std::nullopt;
  const auto configIt = sectionIt->find("config");
  if (configIt == sectionIt->end()) return std::nullopt;
  const nlohmann::json* node = &*configIt;
  std::size_t from = 0;
  while (from <= path.size()) {
    const std::size_t end = std::min(path.find('/', from), path.size());
    const std::string key = path.substr(from, end - from);
    if (!node->is_object()) return std::nullopt;
    const auto it = node->find(key);
    if (it == node->end()) return std::nullopt;
    node = &*it;
    from = end + 1;
  }
  return *node;
}

std::string TextForm(const nlohmann::json& value, const std::string& trimmed) {
  const std::string text = value.dump();
  const std::size_t first = text.find_first_not_of(trimmed);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(trimmed) - first + 1);
}

std::optional<nlohmann::json> AcsParseData::GetElementData(const std::string& path) { return Find("balance", path); }

std::string AcsParseData::GetElement(const std::string& path) {
  const std::optional<nlohmann::json> value = GetElementData(path);
  if (!value) {
    engine::Log::Error("Nothing found at balance/config/" + path);
    return "";
  }
  return TextForm(*value, " '\"\\");
}

}  // namespace Acs

namespace AcsInspectorParse {

std::optional<nlohmann::json> AcsParseData::GetElementData(const std::string& path) { return Acs::Find("offers", path); }

std::string AcsParseData::GetElement(const std::string& path) {
  const std::optional<nlohmann::json> value = GetElementData(path);
  if (!value) {
    engine::Log::Error("Nothing found at offers/config/" + path);
    return "";
  }
  return Acs::TextForm(*value, " '\"");
}

}  // namespace AcsInspectorParse

namespace GameDev::Extensions {

std::optional<nlohmann::json> AcsParse::GetElementData(const std::string& section, const std::string& path) {
  if (!GCCconfigsHandler::S().EndInit.IsOpen()) {
    engine::Log::Error("GCCConfig not inited. Wait. Use GCCconfigsHandler.isInitPlugin");
    return std::nullopt;
  }
  return Acs::Find(section, path);
}

std::string AcsParse::GetElement(const std::string& path) {
  const std::optional<nlohmann::json> value = GetElementData("offers", path);
  if (!value) {
    engine::Log::Error("Nothing found at offers/config/" + path);
    return "";
  }
  return Acs::TextForm(*value, " '\"\\");
}

}  // namespace GameDev::Extensions
