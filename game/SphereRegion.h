#pragma once
// A place's shape on the unit sphere, for judging taps: a direction from the globe's centre is
// inside when it lies in one of the shape's triangles, taken as spherical triangles (so a shape
// across the antimeridian or round a pole needs no special case), and its distance to the shape
// is a great-circle distance.

#include <cstdint>
#include <vector>

#include "content/WorldAsset.h"
#include "engine/Math.h"

namespace FindIt {

constexpr float EARTH_RADIUS_KM = 6371.0f;

// The great-circle distance between two directions from the Earth's centre, in kilometres.
float GreatCircleKm(const engine::Vector3& a, const engine::Vector3& b);

class SphereRegion {
 public:
  SphereRegion() = default;
  // Corners as directions from the centre (of any length), three indices a triangle.
  SphereRegion(std::vector<engine::Vector3> corners, const std::vector<std::uint32_t>& triangles);
  explicit SphereRegion(const WorldData::CountryShape& shape);

  bool Empty() const { return triangles_.empty(); }
  // Whether the direction (need not be of unit length) points into the shape.
  bool Contains(engine::Vector3 direction) const;
  // Kilometres from the direction's point to the shape's nearest point; 0 inside.
  float DistanceKm(engine::Vector3 direction) const;

 private:
  struct Triangle {
    engine::Vector3 a, b, c;
    engine::Vector3 ab, bc, ca;  // the inward normals of its three sides' great circles
  };
  std::vector<engine::Vector3> points_;
  std::vector<Triangle> triangles_;
  engine::Vector3 centre_{0, 0, 1};
  float reachCos_ = 1;  // the cosine of the largest angle from the centre to a point
};

}  // namespace FindIt
