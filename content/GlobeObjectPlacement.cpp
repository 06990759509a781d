#include "content/GlobeObjectPlacement.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

constexpr const char* KINDS[] = {"sight", "animal", "people", "plant"};
constexpr int SPREAD_ROUNDS = 40;

bool KnownKind(const std::string& kind) { return std::find(std::begin(KINDS), std::end(KINDS), kind) != std::end(KINDS); }

// Keeps `direction` within `maxRadians` of `home`.
engine::Vector3 Tether(const engine::Vector3& direction, const engine::Vector3& home, float maxRadians) {
  const float angle = std::acos(std::clamp(glm::dot(direction, home), -1.0f, 1.0f));
  if (angle <= maxRadians) return direction;
  const engine::Vector3 across = glm::normalize(direction - home * glm::dot(direction, home));
  return home * std::cos(maxRadians) + across * std::sin(maxRadians);
}

}  // namespace

engine::Vector3 SurfaceDirection(float latitude, float longitude) {
  const float lat = glm::radians(latitude), lon = glm::radians(longitude);
  return {std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
}

std::vector<GlobeObjectPlacement> GlobeObjectPlacement::Parse(const std::string& text) {
  std::vector<GlobeObjectPlacement> placements;
  const nlohmann::json asset = nlohmann::json::parse(text, nullptr, false);
  if (!asset.is_object() || !asset.contains("objects") || !asset["objects"].is_array()) {
    engine::Log::Error("GlobeObjectPlacement: the placement asset is not a list of objects");
    return placements;
  }
  for (const nlohmann::json& item : asset["objects"]) {
    GlobeObjectPlacement p;
    p.defaultName = item.value("default_name", "");
    p.kind = item.value("kind", "");
    if (p.defaultName.empty() || !KnownKind(p.kind)) {
      engine::Log::Warning("GlobeObjectPlacement: skipped an object without a default name or a known kind: " + item.dump());
      continue;
    }
    p.latitude = item.value("lat", 0.0f);
    p.longitude = item.value("lon", 0.0f);
    p.icon = item.value("icon", "");
    p.model = item.value("model", "");
    p.direction = SurfaceDirection(p.latitude, p.longitude);
    placements.push_back(std::move(p));
  }
  return placements;
}

void GlobeObjectPlacement::Spread(std::vector<GlobeObjectPlacement>& placements, float minDegrees, float maxShiftDegrees) {
  const float minDot = std::cos(glm::radians(minDegrees)), maxShift = glm::radians(maxShiftDegrees);
  const float halfStep = glm::radians(minDegrees) * 0.5f;
  std::vector<engine::Vector3> home;
  for (const auto& p : placements) home.push_back(SurfaceDirection(p.latitude, p.longitude));
  for (int round = 0; round < SPREAD_ROUNDS; ++round) {
    bool moved = false;
    for (std::size_t i = 0; i < placements.size(); ++i)
      for (std::size_t j = i + 1; j < placements.size(); ++j) {
        engine::Vector3& a = placements[i].direction;
        engine::Vector3& b = placements[j].direction;
        const float d = glm::dot(a, b);
        if (d <= minDot) continue;
        // Push both along the great circle through them, a share of the missing distance each.
        engine::Vector3 away = a - b;
        if (glm::length(away) < 1e-6f) away = glm::cross(a, engine::Vector3(0.3f, 1, 0.1f));
        away = glm::normalize(away - a * glm::dot(away, a));
        const float missing = glm::radians(minDegrees) - std::acos(std::clamp(d, -1.0f, 1.0f));
        const float push = std::min(missing * 0.5f, halfStep);
        a = glm::normalize(a + away * push);
        b = glm::normalize(b - away * push);
        moved = true;
      }
    for (std::size_t i = 0; i < placements.size(); ++i)
      placements[i].direction = Tether(placements[i].direction, home[i], maxShift);
    if (!moved) break;
  }
}

std::vector<GlobeObjectPlacement> GlobeObjectPlacement::ReadShipped() {
  const auto file = engine::Resources::Root().parent_path() / PATH;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("no placement asset at " + file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}
