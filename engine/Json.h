#pragma once
// Reading JSON from outside the program: a bound on nesting before anything walks the document
// (its printing and copying recurse), and range-checked numbers.

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::Json {

// Deeper than this is treated as not JSON at all.
constexpr int MAX_DEPTH = 64;

// The document, or a discarded value (is_discarded()) when the text is not JSON or nests
// arrays and objects deeper than MAX_DEPTH.
nlohmann::json Parse(std::string_view text);
// Whether arrays and objects in the text nest deeper than the limit (strings are skipped).
bool NestsDeeperThan(std::string_view text, int limit);

// A number as a 32-bit integer, truncated toward zero; empty when it is not a number, not
// finite or out of range.
std::optional<std::int32_t> ToInt32(double number);
std::optional<std::int32_t> ToInt32(const nlohmann::json& value);
// Likewise as a finite float.
std::optional<float> ToFloat(double number);
std::optional<float> ToFloat(const nlohmann::json& value);

}  // namespace engine::Json
