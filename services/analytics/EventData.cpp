#include "services/analytics/EventData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace AnalyticsManager {

EventData::EventData(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) (*this)[key] = value;
}

std::string& EventData::operator[](const std::string& key) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  return found != entries_.end() ? found->second : entries_.emplace_back(key, "").second;
}

std::string ToJson(const EventData& data) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : data) object[key] = value;
  return object.dump();
}

std::map<std::string, std::string> ToPlatformMap(const EventData& data) { return {data.begin(), data.end()}; }

}  // namespace AnalyticsManager
