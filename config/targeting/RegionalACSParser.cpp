#include "config/targeting/RegionalACSParser.h"

#include <nlohmann/json.hpp>

#include "engine/Device.h"

std::string GetDeviceRegion::GetCountryCode() {
  const std::string code = engine::Device::CountryCode();
  if (code.size() != 2) return "EN";
  return code == "ZH" ? "CN" : code;
}

std::optional<nlohmann::json> RegionalACSParser::GetRegionalJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  for (const std::string& member : {GetRegion(), std::string("default"), std::string("EN")})
    if (const auto it = value.find(member); it != value.end()) return *it;
  return std::nullopt;
}
