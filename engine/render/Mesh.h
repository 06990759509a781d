#pragma once
// Meshes of triangles or of line segments, and the materials they are drawn with.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class MeshTopology {
  Triangles,  // three indices a triangle, clockwise seen from the front
  Lines,      // two indices a segment (borders), drawn one pixel wide in the material's colour
};

struct Mesh {
  MeshTopology topology = MeshTopology::Triangles;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // per position, or empty (an unlit mesh needs none)
  std::vector<Vector2> uvs;      // per position, or empty (an untextured mesh needs none)
  std::vector<std::uint32_t> indices;
  std::uint64_t version = 0;           // raised when the data changes, so copies on the GPU follow
  bool closed = false;                 // a solid seen from outside: its back faces are not drawn

  // A UV sphere: u runs east with longitude (0 at −180°), v north with latitude.
  static std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings);
  // A unit square in the xy plane facing −z (towards a camera in front of it).
  static std::shared_ptr<Mesh> Quad();
  // A unit cube centred on the origin.
  static std::shared_ptr<Mesh> Cube();
  // Appends segments joining the points in order (and the last to the first when closed); the
  // mesh becomes a line mesh.
  void AddLineStrip(const std::vector<Vector3>& points, bool closed);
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
  bool operator==(const Material&) const = default;
};

}  // namespace engine
