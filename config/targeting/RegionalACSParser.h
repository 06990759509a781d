#pragma once
// The device's region and the choice of a value by region.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class GetDeviceRegion {
 public:
  // The default locale's two-letter country code; "EN" when there is none, "CN" for "ZH".
  static std::string GetCountryCode();
};

class RegionalACSParser {
 public:
  static std::string GetRegion() { return GetDeviceRegion::GetCountryCode(); }
  // From an object keyed by region: the device's region, else "default", else "EN", else nothing.
  static std::optional<nlohmann::json> GetRegionalJson(const nlohmann::json& value);
};
