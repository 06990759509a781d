#include "globe/GlobeObjectMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using engine::Mesh;
using engine::Vector3;
using engine::Vector4;

// ---------------------------------------------------------------------------------------------
// Building blocks: flat-shaded faces, turned so their normals point away from the solid's centre.

void AddFace(Mesh& m, std::vector<Vector3> corners, const Vector3& inside) {
  Vector3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::length(n) < 1e-9f) return;
  n = glm::normalize(n);
  Vector3 middle(0);
  for (const Vector3& c : corners) middle += c / static_cast<float>(corners.size());
  if (glm::dot(n, middle - inside) < 0) {
    std::reverse(corners.begin(), corners.end());
    n = -n;
  }
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (const Vector3& c : corners) {
    m.positions.push_back(c);
    m.normals.push_back(n);
    m.uvs.push_back({0.5f, 0.5f});
  }
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) m.indices.insert(m.indices.end(), {base, base + i, base + i + 1});
}

void AddBox(Mesh& m, Vector3 lo, Vector3 hi) {
  const Vector3 c = (lo + hi) * 0.5f;
  auto p = [&](int x, int y, int z) { return Vector3(x ? hi.x : lo.x, y ? hi.y : lo.y, z ? hi.z : lo.z); };
  AddFace(m, {p(0, 0, 0), p(0, 1, 0), p(1, 1, 0), p(1, 0, 0)}, c);
  AddFace(m, {p(0, 0, 1), p(1, 0, 1), p(1, 1, 1), p(0, 1, 1)}, c);
  AddFace(m, {p(0, 0, 0), p(1, 0, 0), p(1, 0, 1), p(0, 0, 1)}, c);
  AddFace(m, {p(0, 1, 0), p(0, 1, 1), p(1, 1, 1), p(1, 1, 0)}, c);
  AddFace(m, {p(0, 0, 0), p(0, 0, 1), p(0, 1, 1), p(0, 1, 0)}, c);
  AddFace(m, {p(1, 0, 0), p(1, 1, 0), p(1, 1, 1), p(1, 0, 1)}, c);
}

// A frustum about the z axis through (x, y): `sides` faces, from radius r0 at z0 to r1 at z1
// (r1 = 0 makes a cone or pyramid), with caps.
void AddFrustum(Mesh& m, float x, float y, float z0, float z1, float r0, float r1, int sides, float turnDegrees = 0) {
  const Vector3 inside(x, y, (z0 + z1) * 0.5f);
  auto ring = [&](float z, float r, int i) {
    const float a = glm::radians(turnDegrees) + 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
    return Vector3(x + r * std::cos(a), y + r * std::sin(a), z);
  };
  std::vector<Vector3> bottom, top;
  for (int i = 0; i < sides; ++i) {
    bottom.push_back(ring(z0, r0, i));
    if (r1 > 0) top.push_back(ring(z1, r1, i));
    if (r1 > 0)
      AddFace(m, {ring(z0, r0, i), ring(z0, r0, i + 1), ring(z1, r1, i + 1), ring(z1, r1, i)}, inside);
    else
      AddFace(m, {ring(z0, r0, i), ring(z0, r0, i + 1), Vector3(x, y, z1)}, inside);
  }
  AddFace(m, bottom, inside);
  if (r1 > 0) AddFace(m, top, inside);
}

// A block whose top is the base rectangle drawn in by `inset` on each side: a hipped roof, or
// with a zero inset, a box.
void AddHippedBlock(Mesh& m, Vector3 lo, Vector3 hi, Vector3 inset) {
  const Vector3 c = (lo + hi) * 0.5f;
  const Vector3 b[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}};
  const Vector3 t[4] = {{lo.x + inset.x, lo.y + inset.y, hi.z}, {hi.x - inset.x, lo.y + inset.y, hi.z},
                        {hi.x - inset.x, hi.y - inset.y, hi.z}, {lo.x + inset.x, hi.y - inset.y, hi.z}};
  AddFace(m, {b[0], b[1], b[2], b[3]}, c);
  AddFace(m, {t[0], t[1], t[2], t[3]}, c);
  for (int i = 0; i < 4; ++i) AddFace(m, {b[i], b[(i + 1) % 4], t[(i + 1) % 4], t[i]}, c);
}

// A solid of closed shapes, their faces turned outwards.
std::shared_ptr<Mesh> Build(void (*shape)(Mesh&)) {
  auto m = std::make_shared<Mesh>();
  m->closed = true;
  shape(*m);
  return m;
}

constexpr Vector4 STONE{0.86f, 0.8f, 0.68f, 1}, SAND{0.93f, 0.8f, 0.5f, 1}, IRON{0.55f, 0.45f, 0.38f, 1};
constexpr Vector4 RED{0.86f, 0.2f, 0.15f, 1}, DARK{0.25f, 0.22f, 0.2f, 1}, WHITE{0.97f, 0.97f, 0.97f, 1};
constexpr Vector4 ROCK{0.5f, 0.46f, 0.42f, 1}, WATER{0.45f, 0.75f, 0.95f, 1}, COPPER{0.45f, 0.78f, 0.68f, 1};
constexpr Vector4 GOLD{0.95f, 0.75f, 0.3f, 1}, BRICK{0.72f, 0.6f, 0.45f, 1}, HULL{0.2f, 0.3f, 0.5f, 1};

std::vector<GlobeModelPart> MakeModel(const std::string& name) {
  if (name == "tower")
    return {{Build([](Mesh& m) {
               AddFrustum(m, 0, 0, 0, 2.2f, 1.5f, 0.75f, 4, 45);
               AddBox(m, {-0.95f, -0.95f, 2.2f}, {0.95f, 0.95f, 2.4f});
               AddFrustum(m, 0, 0, 2.4f, 5.6f, 0.7f, 0.12f, 4, 45);
               AddFrustum(m, 0, 0, 5.6f, 6.4f, 0.12f, 0, 4, 45);
             }),
             IRON}};
  if (name == "pyramid")
    return {{Build([](Mesh& m) { AddFrustum(m, 0, 0, 0, 2.6f, 2.4f, 0, 4, 45); }), SAND},
            {Build([](Mesh& m) { AddFrustum(m, 2.4f, 1.6f, 0, 1.3f, 1.2f, 0, 4, 45); }), SAND}};
  if (name == "torii")
    return {{Build([](Mesh& m) {
               AddFrustum(m, -1.1f, 0, 0, 3.1f, 0.22f, 0.18f, 8);
               AddFrustum(m, 1.1f, 0, 0, 3.1f, 0.22f, 0.18f, 8);
               AddBox(m, {-1.45f, -0.15f, 2.35f}, {1.45f, 0.15f, 2.6f});
             }),
             RED},
            {Build([](Mesh& m) { AddBox(m, {-1.8f, -0.22f, 3.1f}, {1.8f, 0.22f, 3.45f}); }), DARK}};
  if (name == "arch")
    return {{Build([](Mesh& m) {
               AddBox(m, {-1.8f, -0.6f, 0}, {-0.7f, 0.6f, 2.6f});
               AddBox(m, {0.7f, -0.6f, 0}, {1.8f, 0.6f, 2.6f});
               AddBox(m, {-1.9f, -0.65f, 2.6f}, {1.9f, 0.65f, 3.6f});
             }),
             STONE}};
  if (name == "dome")
    return {{Build([](Mesh& m) {
               AddFrustum(m, 0, 0, 0, 1.2f, 1.7f, 1.7f, 12);
               AddFrustum(m, 0, 0, 1.2f, 1.9f, 1.6f, 1.35f, 12);
               AddFrustum(m, 0, 0, 1.9f, 2.5f, 1.35f, 0.85f, 12);
               AddFrustum(m, 0, 0, 2.5f, 2.85f, 0.85f, 0.3f, 12);
             }),
             WHITE},
            {Build([](Mesh& m) { AddFrustum(m, 0, 0, 2.8f, 3.6f, 0.12f, 0, 6); }), GOLD}};
  if (name == "mountain")
    return {{Build([](Mesh& m) { AddFrustum(m, 0, 0, 0, 2.1f, 2.6f, 0.8f, 7); }), ROCK},
            {Build([](Mesh& m) { AddFrustum(m, 0, 0, 2.1f, 3.2f, 0.8f, 0, 7); }), WHITE}};
  if (name == "bridge")
    return {{Build([](Mesh& m) { AddBox(m, {-3, -0.35f, 1.2f}, {3, 0.35f, 1.45f}); }), RED},
            {Build([](Mesh& m) {
               AddBox(m, {-1.7f, -0.3f, 0}, {-1.4f, 0.3f, 3.2f});
               AddBox(m, {1.4f, -0.3f, 0}, {1.7f, 0.3f, 3.2f});
             }),
             RED}};
  if (name == "statue")
    return {{Build([](Mesh& m) { AddFrustum(m, 0, 0, 0, 1.2f, 1.1f, 0.8f, 4, 45); }), STONE},
            {Build([](Mesh& m) {
               AddFrustum(m, 0, 0, 1.2f, 3.4f, 0.55f, 0.32f, 8);
               AddFrustum(m, 0, 0, 3.4f, 3.9f, 0.28f, 0.2f, 8);
               AddBox(m, {0.25f, -0.1f, 3.0f}, {0.45f, 0.1f, 4.6f});
               AddFrustum(m, 0.35f, 0, 4.6f, 5.0f, 0.16f, 0, 6);
             }),
             COPPER}};
  if (name == "falls")
    return {{Build([](Mesh& m) {
               AddBox(m, {-2.2f, 0.2f, 0}, {2.2f, 1.6f, 2.6f});
             }),
             ROCK},
            {Build([](Mesh& m) {
               AddBox(m, {-1.7f, -0.05f, 0.2f}, {1.7f, 0.2f, 2.5f});
               AddBox(m, {-2.2f, -1.6f, 0}, {2.2f, -0.05f, 0.25f});
             }),
             WATER}};
  if (name == "wall")
    return {{Build([](Mesh& m) {
               const float xs[] = {-3, -1.6f, 0, 1.6f, 3};
               const float ys[] = {-0.8f, 0.5f, -0.4f, 0.6f, -0.5f};
               for (int i = 0; i + 1 < 5; ++i) {
                 const float y = (ys[i] + ys[i + 1]) * 0.5f;
                 AddBox(m, {xs[i], y - 0.25f, 0}, {xs[i + 1], y + 0.25f, 1.1f});
               }
               for (int i = 0; i < 5; ++i) AddBox(m, {xs[i] - 0.35f, ys[i] * 0.6f - 0.35f, 0}, {xs[i] + 0.35f, ys[i] * 0.6f + 0.35f, 1.7f});
             }),
             BRICK}};
  if (name == "temple")
    return {{Build([](Mesh& m) {
               AddBox(m, {-2.3f, -1.2f, 0}, {2.3f, 1.2f, 0.3f});
               for (int i = 0; i < 6; ++i)
                 for (float y : {-0.95f, 0.95f}) AddFrustum(m, -1.9f + 0.76f * static_cast<float>(i), y, 0.3f, 2.0f, 0.19f, 0.16f, 6);
               AddBox(m, {-2.2f, -1.15f, 2.0f}, {2.2f, 1.15f, 2.35f});
             }),
             WHITE},
            {Build([](Mesh& m) {
               const Vector3 inside(0, 0, 2.6f);
               const Vector3 l0(-2.3f, -1.25f, 2.35f), l1(-2.3f, 1.25f, 2.35f), l2(-2.3f, 0, 2.95f);
               const Vector3 r0(2.3f, -1.25f, 2.35f), r1(2.3f, 1.25f, 2.35f), r2(2.3f, 0, 2.95f);
               AddFace(m, {l0, l1, l2}, inside);
               AddFace(m, {r0, r1, r2}, inside);
               AddFace(m, {l0, r0, r2, l2}, inside);
               AddFace(m, {l1, r1, r2, l2}, inside);
               AddFace(m, {l0, l1, r1, r0}, inside);
             }),
             STONE}};
  if (name == "palace")
    return {{Build([](Mesh& m) { AddBox(m, {-2.7f, -1.5f, 0}, {2.7f, 1.5f, 0.45f}); }), WHITE},
            {Build([](Mesh& m) {
               AddBox(m, {-2.0f, -0.9f, 0.45f}, {2.0f, 0.9f, 1.6f});
               AddBox(m, {-1.3f, -0.55f, 2.25f}, {1.3f, 0.55f, 2.7f});
             }),
             RED},
            {Build([](Mesh& m) {
               AddHippedBlock(m, {-2.6f, -1.35f, 1.6f}, {2.6f, 1.35f, 2.25f}, {0.9f, 1.1f, 0});
               AddHippedBlock(m, {-1.8f, -0.9f, 2.7f}, {1.8f, 0.9f, 3.3f}, {0.6f, 0.75f, 0});
             }),
             GOLD}};
  if (name == "sails")
    return {{Build([](Mesh& m) { AddBox(m, {-2.6f, -1.3f, 0}, {2.6f, 1.3f, 0.4f}); }), STONE},
            {Build([](Mesh& m) {
               // Three shells leaning the same way, each smaller than the one before.
               const float xs[] = {-1.6f, -0.1f, 1.3f}, hs[] = {2.9f, 2.4f, 1.8f};
               for (int i = 0; i < 3; ++i) {
                 const float x = xs[i], s = hs[i] / 2.9f;
                 const Vector3 a(x - 0.9f * s, -0.8f * s, 0.4f), b(x - 0.9f * s, 0.8f * s, 0.4f), c(x + 1.1f * s, 0, 0.4f);
                 const Vector3 top(x - 0.6f * s, 0, 0.4f + hs[i]);
                 const Vector3 inside = (a + b + c + top) * 0.25f;
                 AddFace(m, {a, b, c}, inside);
                 AddFace(m, {a, b, top}, inside);
                 AddFace(m, {b, c, top}, inside);
                 AddFace(m, {c, a, top}, inside);
               }
             }),
             WHITE}};
  return {};
}

}  // namespace

const std::vector<GlobeModelPart>& GlobeObjectMeshes::Model(const std::string& name) {
  static std::map<std::string, std::vector<GlobeModelPart>> built;
  auto it = built.find(name);
  if (it == built.end()) it = built.emplace(name, MakeModel(name)).first;
  return it->second;
}

std::shared_ptr<engine::Mesh> GlobeObjectMeshes::Pin() {
  static const auto pin = Build([](Mesh& m) { AddFrustum(m, 0, 0, 0, 1, 0.5f, 0.5f, 6); });
  return pin;
}

std::shared_ptr<engine::Mesh> GlobeObjectMeshes::DashedRing(float inner) {
  auto mesh = std::make_shared<Mesh>();
  constexpr int DASHES = 12, STEPS = 3;  // each dash a few short quads, gaps as long as dashes
  for (int dash = 0; dash < DASHES; ++dash)
    for (int step = 0; step < STEPS; ++step) {
      auto at = [&](int k, float r) {
        const float a = 6.2831853f * (static_cast<float>(dash) + static_cast<float>(step + k) / (2.0f * STEPS)) / DASHES;
        return Vector3(r * std::cos(a), r * std::sin(a), 0);
      };
      const std::vector<Vector3> quad = {at(0, inner), at(0, 0.5f), at(1, 0.5f), at(1, inner)};
      AddFace(*mesh, quad, {0, 0, 1});
      AddFace(*mesh, quad, {0, 0, -1});
    }
  return mesh;
}

const std::vector<GlobeModelPart>& GlobeObjectMeshes::Aircraft() {
  static const std::vector<GlobeModelPart> aircraft = {
      {Build([](Mesh& m) {
         AddBox(m, {-0.28f, -2.2f, -0.28f}, {0.28f, 2.0f, 0.28f});
         AddBox(m, {-2.4f, -0.2f, -0.08f}, {2.4f, 0.6f, 0.08f});
         AddBox(m, {-0.9f, -2.2f, -0.06f}, {0.9f, -1.8f, 0.06f});
         AddBox(m, {-0.06f, -2.2f, 0}, {0.06f, -1.7f, 0.9f});
       }),
       WHITE}};
  return aircraft;
}

const std::vector<GlobeModelPart>& GlobeObjectMeshes::Ship() {
  static const std::vector<GlobeModelPart> ship = {
      {Build([](Mesh& m) {
         AddBox(m, {-0.5f, -1.6f, 0}, {0.5f, 1.3f, 0.5f});
         AddFrustum(m, 0, 1.3f, 0, 0.5f, 0.5f, 0.5f, 3, 90);
       }),
       HULL},
      {Build([](Mesh& m) {
         AddBox(m, {-0.35f, -1.3f, 0.5f}, {0.35f, -0.3f, 1.0f});
         AddBox(m, {-0.15f, -0.9f, 1.0f}, {0.15f, -0.6f, 1.5f});
       }),
       WHITE}};
  return ship;
}

const std::vector<GlobeModelPart>& GlobeObjectMeshes::Satellite() {
  static const std::vector<GlobeModelPart> satellite = {
      {Build([](Mesh& m) { AddBox(m, {-0.6f, -0.6f, -0.8f}, {0.6f, 0.6f, 0.8f}); }), GOLD},
      {Build([](Mesh& m) {
         AddBox(m, {-3.2f, -0.05f, -0.5f}, {-0.8f, 0.05f, 0.5f});
         AddBox(m, {0.8f, -0.05f, -0.5f}, {3.2f, 0.05f, 0.5f});
       }),
       HULL},
  };
  return satellite;
}
