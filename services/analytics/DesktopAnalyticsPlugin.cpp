#include "services/analytics/DesktopAnalyticsPlugin.h"

#include <nlohmann/json.hpp>

namespace AnalyticsManager {
namespace {

nlohmann::json ToJson(const engine::NativeValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* map = std::get_if<std::map<std::string, std::string>>(&value)) return *map;
  return nullptr;
}

}  // namespace

DesktopAnalyticsPlugin::DesktopAnalyticsPlugin(std::unique_ptr<AnalyticsJournal> journal, std::function<bool()> enabled)
    : journal_(std::move(journal)), enabled_(std::move(enabled)) {}

void DesktopAnalyticsPlugin::Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) {
  if (!enabled_()) return;
  // The first text names the event or property; custom data and a whole set of properties
  // ("setUserProperties") have no name.
  std::size_t next = 0;
  std::string name;
  if (!arguments.empty() && std::holds_alternative<std::string>(arguments[0]) && method != "setUserProperties") {
    name = std::get<std::string>(arguments[0]);
    next = 1;
  }
  std::string data;
  if (arguments.size() == next + 1) {
    const nlohmann::json value = ToJson(arguments[next]);
    data = value.is_string() ? value.get<std::string>() : value.dump();
  } else if (arguments.size() > next) {
    nlohmann::json values = nlohmann::json::array();
    for (std::size_t i = next; i < arguments.size(); ++i) values.push_back(ToJson(arguments[i]));
    data = values.dump();
  }
  journal_->Append(method, name, data);
}

}  // namespace AnalyticsManager
