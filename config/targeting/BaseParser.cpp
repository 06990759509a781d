#include "config/targeting/BaseParser.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/StartUp.h"
#include "config/targeting/AcsParseData.h"
#include "config/targeting/RegionalACSParser.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace TargetingAcs {
namespace {

nlohmann::json RegionalValue(const std::string& path) {
  const std::optional<nlohmann::json> value = Acs::AcsParseData::GetElementData(path);
  if (!value) throw std::runtime_error("nothing at balance/config/" + path);
  const std::optional<nlohmann::json> regional = RegionalACSParser::GetRegionalJson(*value);
  if (!regional) throw std::runtime_error("no member for the region " + RegionalACSParser::GetRegion() + ", \"default\" or \"EN\"");
  return *regional;
}

}  // namespace

bool BaseParser::TryGetPriority(int& value) const {
  value = parsed ? priority : 0;
  return parsed;
}

bool BaseParser::TryGetRegion(std::string& value) const {
  value = parsed ? region : "default";
  return parsed;
}

void BaseParser::OnStart() {
  engine::Ref<BaseParser> self(this);
  StartUp::Ended().WhenReady([self] {
    if (self) self->ParceInfo();
  });
}

void BaseParser::ParceInfo() {
  if (isInt) {
    priority = ParceInt(pathToRegionTexts);
    onIntParse.Raise(priority);
  }
  if (isString) {
    region = ParceString(pathToRegionTexts);
    onStringParse.Raise(region);
  }
  parsed = true;
}

int BaseParser::ParceInt(const std::string& path) {
  try {
    const std::string text = Acs::TextForm(RegionalValue(path), " '\"\\");
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
      throw std::invalid_argument("'" + text + "' is not a whole number");
    return number;
  } catch (const std::exception& error) {
    engine::Log::Error("Exception occurred with " + Owner().Name() + ": " + path + " with message: " + error.what());
    return 0;
  }
}

std::string BaseParser::ParceString(const std::string& path) {
  if (path.empty()) return "default";
  try {
    const nlohmann::json value = RegionalValue(path);
    return value.is_string() ? value.get<std::string>() : value.dump();
  } catch (const std::exception& error) {
    engine::Log::Error("Exception occurred with: " + path + " with message: " + error.what());
    return "default";
  }
}

}  // namespace TargetingAcs
