/*
 * Builds a small artificial draw list that touches the renderer's different paths in a single
 * frame. It holds globe, lit, unlit, line and see-through meshes, plus batches of four texture
 * kinds, with and without a clip. Triangle and Batch make the smallest geometry that serves, and
 * WarmUpList combines it with the caller's pictures and glyph.
 */
#include "backend/sdl/GlWarmUp.h"

#include <memory>

namespace backend {
namespace {

using engine::DrawBatch;
using engine::DrawTextureKind;
using engine::Material;

// The normals face −z, which agrees with the order of the corners by the right-hand rule. As
// lines, the indices give two segments, 0–1 and 1–2, and leave the shape open.
std::shared_ptr<engine::Mesh> Triangle(engine::MeshTopology topology) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->topology = topology;
  mesh->positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  mesh->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 0}};
  mesh->indices = topology == engine::MeshTopology::Lines ? std::vector<std::uint32_t>{0, 1, 1, 2}
                                                           : std::vector<std::uint32_t>{0, 1, 2};
  return mesh;
}

DrawBatch Batch(DrawTextureKind kind, const std::string& picture, const engine::DrawGlyph& glyph, bool clipped) {
  DrawBatch batch;
  batch.texture = {kind, kind == DrawTextureKind::Picture ? picture : std::string()};
  batch.clipped = clipped;
  batch.clip = {0, 0, 1, 1};
  // A glyph batch carries text runs in place of vertices, since its quads are made from the runs
  // when glyphs are placed in the atlas.
  if (kind == DrawTextureKind::Glyphs) {
    engine::TextRun run;
    run.pixelSize = 12;
    run.glyphs.push_back(glyph);
    batch.runs.push_back(run);
  } else {
    for (const engine::Vector3 p : {engine::Vector3(0, 0, 0), engine::Vector3(0, 1, 0), engine::Vector3(1, 0, 0)})
      batch.vertices.push_back({p, {0, 0}, {0, 0}, {1, 1, 1, 1}, p});
  }
  return batch;
}

}  // namespace

engine::DrawList WarmUpList(int width, int height, const std::string& picture, const std::string& nightPicture,
                            const engine::DrawGlyph& glyph) {
  engine::DrawList list;
  list.width = width;
  list.height = height;
  list.hasCamera = true;
  list.stars = true;
  // Two lights make the mesh shader's light loop run more than once.
  list.lights = {{{0, 0, 1}, {1, 1, 1}}, {{0, 1, 1}, {0.5f, 0.5f, 1}}};
  list.ambient = 0.2f;
  const auto triangle = Triangle(engine::MeshTopology::Triangles);
  Material globe;
  globe.kind = engine::MaterialKind::Globe;
  globe.texture = picture;
  globe.nightTexture = nightPicture;
  Material lit, unlit, lines, seeThrough;
  lit.texture = picture;
  unlit.lit = lines.lit = seeThrough.lit = false;
  seeThrough.transparent = true;
  seeThrough.texture = picture;
  // These draws share one mesh, and the renderer keys its GPU copies by mesh pointer, so a single
  // upload serves them. Lines need a mesh of their own because the topology belongs to the mesh.
  for (const Material& m : {globe, lit, unlit}) list.opaque.push_back({triangle, engine::Matrix4(1), m});
  list.opaque.push_back({Triangle(engine::MeshTopology::Lines), engine::Matrix4(1), lines});
  list.transparent.push_back({triangle, engine::Matrix4(1), seeThrough});
  for (const DrawTextureKind kind :
       {DrawTextureKind::White, DrawTextureKind::Picture, DrawTextureKind::Glyphs, DrawTextureKind::Glow}) {
    list.world.push_back(Batch(kind, picture, glyph, false));
    // The interface gets both the unclipped and the clipped form, the world only the unclipped
    // one: four kinds make 4 world and 8 interface batches.
    list.interface.push_back(Batch(kind, picture, glyph, false));
    list.interface.push_back(Batch(kind, picture, glyph, true));
  }
  return list;
}

}  // namespace backend
