#include "engine/Json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine::Json {

bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

nlohmann::json Parse(std::string_view text) {
  if (NestsDeeperThan(text, MAX_DEPTH)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, false);
}

std::optional<std::int32_t> ToInt32(double number) {
  // NOTE: the bounds are compared as doubles, where both are exact.
  if (!std::isfinite(number) || number <= -2147483649.0 || number >= 2147483648.0) return std::nullopt;
  return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> ToInt32(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
      return static_cast<std::int32_t>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return static_cast<std::int32_t>(number);
  }
  if (value.is_number_float()) return ToInt32(value.get<double>());
  return std::nullopt;
}

std::optional<float> ToFloat(double number) {
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<float> ToFloat(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  return ToFloat(value.get<double>());
}

}  // namespace engine::Json
