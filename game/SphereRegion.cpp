#include "game/SphereRegion.h"

#include <algorithm>
#include <cmath>

namespace FindIt {

float GreatCircleKm(const engine::Vector3& a, const engine::Vector3& b) {
  // The angle from its sine and cosine keeps its precision for near and for opposite points.
  const engine::Vector3 u = glm::normalize(a), v = glm::normalize(b);
  return std::atan2(glm::length(glm::cross(u, v)), glm::dot(u, v)) * EARTH_RADIUS_KM;
}

namespace {

std::vector<engine::Vector3> Corners(const WorldData::CountryShape& shape) {
  std::vector<engine::Vector3> corners;
  corners.reserve(shape.points.size());
  for (const engine::Vector2& p : shape.points) corners.push_back(WorldData::SurfacePoint(p.x, p.y, 1));
  return corners;
}

// +1 when the corners turn counter-clockwise seen from outside, −1 clockwise, 0 when they lie on
// one great circle; in double precision, so that a thin triangle is not turned inside out.
int Orientation(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
  const double volume = glm::dot(glm::cross(glm::dvec3(a), glm::dvec3(b)), glm::dvec3(c));
  return volume > 0 ? 1 : volume < 0 ? -1 : 0;
}

// The normal of the great circle through two corners, to the triangle's side.
engine::Vector3 Side(engine::Vector3 from, engine::Vector3 to, int turn) {
  return engine::Vector3(glm::cross(glm::dvec3(from), glm::dvec3(to)) * static_cast<double>(turn));
}

}  // namespace

SphereRegion::SphereRegion(const WorldData::CountryShape& shape) : SphereRegion(Corners(shape), shape.triangles) {}

SphereRegion::SphereRegion(std::vector<engine::Vector3> corners, const std::vector<std::uint32_t>& triangles)
    : points_(std::move(corners)) {
  if (points_.empty()) return;
  engine::Vector3 sum{0, 0, 0};
  for (engine::Vector3& p : points_) sum += p = glm::normalize(p);
  centre_ = glm::length(sum) > 1e-6f ? glm::normalize(sum) : points_.front();
  for (const engine::Vector3& p : points_) reachCos_ = std::min(reachCos_, glm::dot(p, centre_));
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    if (std::max({triangles[i], triangles[i + 1], triangles[i + 2]}) >= points_.size()) continue;
    const engine::Vector3 a = points_[triangles[i]], b = points_[triangles[i + 1]], c = points_[triangles[i + 2]];
    const int turn = Orientation(a, b, c);
    if (turn == 0) continue;
    triangles_.push_back({a, b, c, Side(a, b, turn), Side(b, c, turn), Side(c, a, turn)});
  }
}

bool SphereRegion::Contains(engine::Vector3 direction) const {
  if (triangles_.empty() || glm::length(direction) < 1e-9f) return false;
  direction = glm::normalize(direction);
  // A margin on the quick test: a triangle's side bulges a little past its corners.
  if (glm::dot(direction, centre_) < reachCos_ - 1e-3f) return false;
  return std::any_of(triangles_.begin(), triangles_.end(), [&](const Triangle& t) {
    return glm::dot(direction, t.a + t.b + t.c) > 0 && glm::dot(direction, t.ab) >= 0 &&
           glm::dot(direction, t.bc) >= 0 && glm::dot(direction, t.ca) >= 0;
  });
}

float SphereRegion::DistanceKm(engine::Vector3 direction) const {
  if (points_.empty() || Contains(direction)) return 0;
  const engine::Vector3 d = glm::normalize(direction);
  const auto nearest = std::max_element(points_.begin(), points_.end(), [&](const engine::Vector3& p, const engine::Vector3& q) {
    return glm::dot(d, p) < glm::dot(d, q);
  });
  return GreatCircleKm(d, *nearest);
}

}  // namespace FindIt
