#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "content/GlobeObjectPlacement.h"
#include "engine/Log.h"

namespace {

float Degrees(const engine::Vector3& a, const engine::Vector3& b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

TEST(GlobeObjectPlacementTest, ReadsTheAssetAndSkipsWhatItCannotPlace) {
  engine::LogCapture logs;
  const auto placements = GlobeObjectPlacement::Parse(R"({"objects": [
    {"default_name": "Eiffel Tower", "kind": "sight", "lat": 48.8584, "lon": 2.2945, "icon": "world/icons/1f5fc.png", "model": "tower"},
    {"kind": "plant", "lat": 1, "lon": 2},
    {"default_name": "Castle", "kind": "building", "lat": 1, "lon": 2},
    {"default_name": "Baobab", "kind": "plant", "lat": 0, "lon": 90}]})");
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements[0].defaultName, "Eiffel Tower");
  EXPECT_EQ(placements[0].icon, "world/icons/1f5fc.png");
  EXPECT_EQ(placements[0].model, "tower");
  EXPECT_FLOAT_EQ(placements[0].latitude, 48.8584f);
  EXPECT_NEAR(glm::length(placements[1].direction - engine::Vector3(1, 0, 0)), 0, 1e-6f) << "east is +x";
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(GlobeObjectPlacement::Parse("[1, 2]").empty());
  EXPECT_TRUE(GlobeObjectPlacement::Parse("not json").empty());
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2);
}

TEST(GlobeObjectPlacementTest, EntriesOfAnotherShapeAreSkippedOneWarningEach) {
  engine::LogCapture logs;
  std::ifstream in(std::filesystem::path(TERRELLA_TESTS_DIR) / "content/inputs/placements-mistyped.json");
  const auto placements = GlobeObjectPlacement::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_EQ(placements.size(), 1u);
  EXPECT_EQ(placements[0].defaultName, "Machu Picchu");
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 8);
  EXPECT_FALSE(logs.Contains("not written into the log"));
  EXPECT_TRUE(logs.Contains("skipped object 7"));
}

TEST(GlobeObjectPlacementTest, AnAssetNestedTooDeepIsRefused) {
  engine::LogCapture logs;
  const std::string deep = R"({"objects": [)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
  EXPECT_TRUE(GlobeObjectPlacement::Parse(deep).empty());
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
}

TEST(GlobeObjectPlacementTest, SpreadsACrowdWithoutCarryingAnyoneFar) {
  std::vector<GlobeObjectPlacement> placements;
  auto add = [&](float lat, float lon) {
    GlobeObjectPlacement p;
    p.latitude = lat;
    p.longitude = lon;
    p.direction = SurfaceDirection(lat, lon);
    placements.push_back(p);
  };
  for (int i = 0; i < 12; ++i) add(48 + 0.3f * static_cast<float>(i % 4), 2 + 0.4f * static_cast<float>(i / 4));
  add(48, 2);  // two on the very same spot
  add(-30, 140);  // alone: stays where it is
  GlobeObjectPlacement::Spread(placements, 3, 6);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const auto home = SurfaceDirection(placements[i].latitude, placements[i].longitude);
    EXPECT_LE(Degrees(placements[i].direction, home), 6.01f) << i;
    EXPECT_NEAR(glm::length(placements[i].direction), 1, 1e-5f);
    for (std::size_t j = i + 1; j < placements.size(); ++j)
      EXPECT_GE(Degrees(placements[i].direction, placements[j].direction), 2.9f) << i << " and " << j;
  }
  EXPECT_LT(Degrees(placements.back().direction, SurfaceDirection(-30, 140)), 1e-3f);
}

}  // namespace
