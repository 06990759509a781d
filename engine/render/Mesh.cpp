/*
 * Builds triangle shapes and appends line segments to an existing mesh. The shape builders return
 * a new mesh whose triangles wind clockwise seen from the side their normals point to.
 * AddLineStrip changes the mesh it is called on and raises its version, which the builders leave
 * at zero.
 */
#include "engine/render/Mesh.h"

#include <cmath>

namespace engine {

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float latitude = glm::radians(-90.0f + 180.0f * v);
    // The last column repeats the first one's positions with u = 1 instead of 0, so the texture
    // does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float longitude = glm::radians(-180.0f + 360.0f * u);
      // Longitude 0 faces the camera on −z; east is +x seen from there.
      const Vector3 n{std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                      -std::cos(latitude) * std::cos(longitude)};
      mesh->positions.push_back(n * radius);
      mesh->normals.push_back(n);
      mesh->uvs.push_back({u, v});
    }
  }
  mesh->closed = true;
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // With 4 segments a row has 5 vertices, so r = 1, s = 2 gives a = 7, b = 8, c = 12, d = 13.
      const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, c, b, b, c, d});
    }
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->normals.assign(4, {0, 0, -1});
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Cube() {
  auto mesh = std::make_shared<Mesh>();
  mesh->closed = true;
  const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const Vector3& n : normals) {
    // Two axes across the face, chosen so the corners wind clockwise seen from outside.
    const Vector3 up = std::abs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // If up were parallel to n, this product would be zero and the face would collapse.
    const Vector3 right = glm::cross(n, up);
    const auto base = static_cast<std::uint32_t>(mesh->positions.size());
    const Vector2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (const Vector2& c : corners) {
      mesh->positions.push_back((n + right * c.x + up * c.y) * 0.5f);
      mesh->normals.push_back(n);
      mesh->uvs.push_back({(c.x + 1) / 2, (c.y + 1) / 2});
    }
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return mesh;
}

void Mesh::AddLineStrip(const std::vector<Vector3>& points, bool closed) {
  topology = MeshTopology::Lines;
  // A shorter strip adds nothing and leaves version alone, but the topology has changed by now.
  if (points.size() < 2) return;
  const auto base = static_cast<std::uint32_t>(positions.size());
  const auto count = static_cast<std::uint32_t>(points.size());
  positions.insert(positions.end(), points.begin(), points.end());
  for (std::uint32_t i = 0; i + 1 < count; ++i) indices.insert(indices.end(), {base + i, base + i + 1});
  // With two points the closing segment would repeat the only one; three points from base 4 close
  // with 6 to 4.
  if (closed && count > 2) indices.insert(indices.end(), {base + count - 1, base});
  ++version;
}

}  // namespace engine
