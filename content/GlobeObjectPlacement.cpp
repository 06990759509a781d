#include "content/GlobeObjectPlacement.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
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

// A member that is missing or of the expected type; empty when it has another type.
std::optional<std::string> Text(const nlohmann::json& item, const char* key) {
  const auto found = item.find(key);
  if (found == item.end()) return std::string();
  if (!found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<float> Degrees(const nlohmann::json& item, const char* key, float limit) {
  const auto found = item.find(key);
  if (found == item.end()) return 0.0f;
  const auto degrees = engine::Json::ToFloat(*found);
  if (!degrees || std::fabs(*degrees) > limit) return std::nullopt;
  return degrees;
}

std::optional<GlobeObjectPlacement> Placement(const nlohmann::json& item) {
  if (!item.is_object()) return std::nullopt;
  const auto name = Text(item, "default_name"), kind = Text(item, "kind"), icon = Text(item, "icon"),
             model = Text(item, "model");
  const auto latitude = Degrees(item, "lat", 90), longitude = Degrees(item, "lon", 180);
  if (!name || name->empty() || !kind || !KnownKind(*kind) || !icon || !model || !latitude || !longitude)
    return std::nullopt;
  GlobeObjectPlacement p;
  p.defaultName = *name;
  p.kind = *kind;
  p.latitude = *latitude;
  p.longitude = *longitude;
  p.icon = *icon;
  p.model = *model;
  p.direction = SurfaceDirection(p.latitude, p.longitude);
  return p;
}

}  // namespace

engine::Vector3 SurfaceDirection(float latitude, float longitude) {
  const float lat = glm::radians(latitude), lon = glm::radians(longitude);
  return {std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
}

std::vector<GlobeObjectPlacement> GlobeObjectPlacement::Parse(const std::string& text) {
  std::vector<GlobeObjectPlacement> placements;
  const nlohmann::json asset = engine::Json::Parse(text);
  const auto objects = asset.is_object() ? asset.find("objects") : asset.end();
  if (objects == asset.end() || !objects->is_array()) {
    engine::Log::Error("GlobeObjectPlacement: the placement asset is not a list of objects");
    return placements;
  }
  for (std::size_t index = 0; index < objects->size(); ++index) {
    if (auto placement = Placement((*objects)[index]))
      placements.push_back(std::move(*placement));
    else
      engine::Log::Warning("GlobeObjectPlacement: skipped object " + std::to_string(index) +
                           ": not an object with a default name, a known kind and texts and numbers where they belong");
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
