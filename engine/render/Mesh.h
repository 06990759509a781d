#pragma once
// Triangle meshes and the materials they are drawn with.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Mesh {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;  // three per triangle, clockwise seen from the front
  std::uint64_t version = 0;           // raised when the data changes, so copies on the GPU follow

  // A UV sphere: u runs east with longitude (0 at −180°), v north with latitude.
  static std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings);
  // A unit square in the xy plane facing −z (towards a camera in front of it).
  static std::shared_ptr<Mesh> Quad();
  // A unit cube centred on the origin.
  static std::shared_ptr<Mesh> Cube();
};

enum class MaterialKind {
  Standard,  // colour × texture, lit by the directional lights unless unlit
  Globe,     // day texture lit by the lights, night texture where the light does not reach
};

struct Material {
  MaterialKind kind = MaterialKind::Standard;
  Vector4 color{1, 1, 1, 1};
  std::string texture;       // a picture under the assets folder ("world/earth_day.jpg"); empty: none
  std::string nightTexture;  // Globe: city lights
  float nightAmount = 0;     // Globe: 0 day look, 1 night look
  bool lit = true;
  bool transparent = false;
};

}  // namespace engine
