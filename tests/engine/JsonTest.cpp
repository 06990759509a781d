#include "engine/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

TEST(JsonTest, DocumentsNestedDeeperThanTheBoundAreNotJson) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_FALSE(Json::Parse(nested(Json::MAX_DEPTH)).is_discarded());
  EXPECT_TRUE(Json::Parse(nested(Json::MAX_DEPTH + 1)).is_discarded());
  EXPECT_TRUE(Json::Parse(nested(300000)).is_discarded());
  EXPECT_TRUE(Json::Parse("{\"a\": [1, 2").is_discarded());
  // Brackets inside strings, escaped quotes included, do not count.
  const std::string inString = "[\"" + std::string(100, '[') + "\\\"" + std::string(100, '{') + "\"]";
  EXPECT_FALSE(Json::Parse(inString).is_discarded());
}

TEST(JsonTest, NumbersConvertOnlyWithinRange) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Json::ToInt32(nlohmann::json(3.9)), 3);
  EXPECT_EQ(Json::ToInt32(nlohmann::json(-2147483648.0)), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(Json::ToInt32(nlohmann::json(2147483647)), std::numeric_limits<std::int32_t>::max());
  for (const nlohmann::json& bad : {nlohmann::json(2147483648.0), nlohmann::json(1e10), nlohmann::json(-1e300),
                                    nlohmann::json(std::uint64_t{1} << 63), nlohmann::json(std::int64_t{-1} << 40),
                                    nlohmann::json(inf), nlohmann::json(nan), nlohmann::json("7"), nlohmann::json()})
    EXPECT_FALSE(Json::ToInt32(bad)) << bad;
  EXPECT_EQ(Json::ToFloat(nlohmann::json(0.25)), 0.25f);
  for (const double bad : {1e39, -1e300, inf, nan}) EXPECT_FALSE(Json::ToFloat(bad)) << bad;
}

}  // namespace
