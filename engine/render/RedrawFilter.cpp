#include "engine/render/RedrawFilter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float EVERYTHING = std::numeric_limits<float>::infinity();
constexpr RedrawFilter::Change EVERYTHING_CHANGED{EVERYTHING, true};

// Every field but the colour (compared in place: a copy would allocate its texture names).
bool SameButColour(const Material& a, const Material& b) {
  return a.kind == b.kind && a.texture == b.texture && a.nightTexture == b.nightTexture &&
         a.nightAmount == b.nightAmount && a.lit == b.lit && a.transparent == b.transparent;
}

// False for a jump of colour; notes a fade's step in the change.
bool Fades(Vector4 from, Vector4 to, RedrawFilter::Change& change) {
  if (glm::any(glm::greaterThan(glm::abs(to - from), Vector4(RedrawFilter::FADE_STEP)))) return false;
  change.recoloured |= from != to;
  return true;
}

// Screen pixels between p seen through m0 and q seen through m1 on a screen of the list's size.
float Shift(const DrawList& list, const Matrix4& m0, const Matrix4& m1, Vector3 p, Vector3 q) {
  const Vector4 c0 = m0 * Vector4(p, 1), c1 = m1 * Vector4(q, 1);
  if (c0.w <= 0 && c1.w <= 0) return 0.0f;  // behind the camera, unseen
  if (c0.w <= 0 || c1.w <= 0) return EVERYTHING;
  return glm::length((Vector2(c0) / c0.w - Vector2(c1) / c1.w) * Vector2(list.width, list.height) / 2.0f);
}

// The box of a run's pens, a glyph's size out from them.
std::pair<Vector2, Vector2> GlyphBox(const TextRun& run) {
  Vector2 low(0), high(0);
  for (const DrawGlyph& g : run.glyphs) {
    low = glm::min(low, g.pen);
    high = glm::max(high, g.pen);
  }
  const Vector2 size(static_cast<float>(run.pixelSize));
  return {low - size, high + size};
}

bool SameFrame(const DrawList& a, const DrawList& b) {
  return a.width == b.width && a.height == b.height && a.hasCamera == b.hasCamera && a.stars == b.stars &&
         a.clearColor == b.clearColor && a.projection == b.projection && a.ambient == b.ambient &&
         a.lights.size() == b.lights.size() && a.opaque.size() == b.opaque.size() &&
         a.transparent.size() == b.transparent.size() && a.world.size() == b.world.size() &&
         a.interface.size() == b.interface.size();
}

// The pixels a run's glyphs moved between two lists.
float RunShift(const DrawList& list, const Matrix4& m0, const Matrix4& m1, const TextRun& p, const TextRun& q) {
  float moved = 0;
  bool samePens = true;
  for (std::size_t g = 0; g < p.glyphs.size(); ++g) {
    const DrawGlyph &gp = p.glyphs[g], &gq = q.glyphs[g];
    if (gp.pen == gq.pen) continue;
    samePens = false;
    moved = std::max(moved, Shift(list, m0, m1, p.origin + p.right * gp.pen.x + p.up * gp.pen.y,
                                  q.origin + q.right * gq.pen.x + q.up * gq.pen.y));
  }
  // The corners of the run's glyphs, a glyph's size out from their pens.
  const auto [low0, high0] = GlyphBox(p);
  const auto [low1, high1] = samePens ? std::pair{low0, high0} : GlyphBox(q);
  for (const Vector2 s : {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1), Vector2(1, 0)}) {
    const Vector2 c0 = low0 + (high0 - low0) * s, c1 = low1 + (high1 - low1) * s;
    moved = std::max(moved, Shift(list, m0, m1, p.origin + p.right * c0.x + p.up * c0.y,
                                  q.origin + q.right * c1.x + q.up * c1.y));
  }
  if (p.anchored) moved = std::max(moved, Shift(list, m0, m1, p.depthAnchor, q.depthAnchor));
  return moved;
}

}  // namespace

bool RedrawFilter::Shows(const DrawList& built, bool force) { return Shows(built.Hash(), built, force); }

bool RedrawFilter::ShowsUnchanged(const DrawList& built) { return Shows(lastBuiltHash_, built, false); }

bool RedrawFilter::Shows(std::uint64_t hash, const DrawList& built, bool force) {
  ++framesBuilt_;
  unchangedFrames_ = hash == lastBuiltHash_ ? unchangedFrames_ + 1 : 0;
  lastBuiltHash_ = hash;
  if (force || framesDrawn_ == 0) return true;
  if (hash == lastHash_) return false;
  if (unchangedFrames_ == SETTLE_FRAMES) return true;
  const Change change = Compare(built);
  return change.moved >= VISIBLE_SHIFT_PIXELS ||
         (change.recoloured && framesBuilt_ >= lastDrawnBuild_ + RECOLOUR_FRAMES);
}

void RedrawFilter::Drawn(DrawList& built) {
  lastHash_ = lastBuiltHash_;
  lastDrawnBuild_ = framesBuilt_;
  ++framesDrawn_;
  std::swap(drawn_, built);
  built.Clear();  // lets go of the meshes the list before held
  for (const auto* draws : {&drawn_.opaque, &drawn_.transparent})
    for (const MeshDraw& d : *draws) {
      Bounds& b = bounds_[d.mesh.get()];
      b.drawn = framesDrawn_;
      // The same address may hold a newer mesh once the old one is gone.
      if (b.version == d.mesh->version && b.source.lock() == d.mesh) continue;
      Vector3 low(0), high(0);
      if (!d.mesh->positions.empty()) low = high = d.mesh->positions[0];
      for (const Vector3& p : d.mesh->positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
      }
      b = {d.mesh, d.mesh->version, (low + high) / 2.0f, (high - low) / 2.0f, framesDrawn_};
    }
  std::erase_if(bounds_, [this](const auto& entry) { return entry.second.drawn != framesDrawn_; });
}

RedrawFilter::Change RedrawFilter::Compare(const DrawList& b) {
  if (!SameFrame(drawn_, b)) return EVERYTHING_CHANGED;
  const Matrix4 before = drawn_.projection * drawn_.view, after = b.projection * b.view;
  const Change meshes = CompareMeshes(b, before, after);
  if (meshes.moved >= VISIBLE_SHIFT_PIXELS) return meshes;
  Change change = CompareBatches(b, before, after);
  change.moved = std::max(change.moved, meshes.moved);
  change.recoloured |= meshes.recoloured;
  return change;
}

RedrawFilter::Change RedrawFilter::CompareMeshes(const DrawList& b, const Matrix4& before,
                                                 const Matrix4& after) {
  const DrawList& a = drawn_;
  Change change;
  // A light that turns moves the shading over what it lights by the angle times its radius.
  float lightTurn = 0;
  for (std::size_t i = 0; i < a.lights.size(); ++i) {
    if (!Fades(Vector4(a.lights[i].color, 1), Vector4(b.lights[i].color, 1), change)) return EVERYTHING_CHANGED;
    const Vector3 d0 = glm::normalize(a.lights[i].direction), d1 = glm::normalize(b.lights[i].direction);
    lightTurn = std::max(lightTurn, std::acos(std::clamp(glm::dot(d0, d1), -1.0f, 1.0f)));
  }
  const bool sameView = a.view == b.view;
  const Vector3 cameraRight = Vector3(glm::inverse(b.view)[0]);
  for (auto [from, to] : {std::pair{&a.opaque, &b.opaque}, std::pair{&a.transparent, &b.transparent}}) {
    if (!Pair(*from, *to, after)) return EVERYTHING_CHANGED;
    for (std::size_t i = 0; i < from->size(); ++i) {
      const MeshDraw &x = (*from)[i], &y = *paired_[i];
      if (x.mesh->version != y.mesh->version || !SameButColour(x.material, y.material) ||
          !Fades(x.material.color, y.material.color, change))
        return EVERYTHING_CHANGED;
      // A mesh changed in place since it was drawn is another picture wherever it stands.
      const Bounds* bounds = BoundsOf(x);
      if (!bounds) return EVERYTHING_CHANGED;
      const bool relit = lightTurn > 0 && y.material.lit;
      if (sameView && x.model == y.model && !relit) continue;
      const Vector3 c = bounds->centre, h = bounds->half;
      if (relit) {
        const Vector3 centre = Vector3(y.model * Vector4(c, 1));
        const float radius = glm::length(Vector3(y.model * Vector4(h, 0)));
        change.moved = std::max(change.moved, lightTurn * Shift(b, after, after, centre, centre + cameraRight * radius));
      }
      // The box's centre and the middles of its faces (a turning ball's fastest points).
      for (const Vector3 p : {c, c + Vector3(h.x, 0, 0), c - Vector3(h.x, 0, 0), c + Vector3(0, h.y, 0),
                              c - Vector3(0, h.y, 0), c + Vector3(0, 0, h.z), c - Vector3(0, 0, h.z)})
        change.moved = std::max(change.moved, Shift(b, before, after, Vector3(x.model * Vector4(p, 1)),
                                                    Vector3(y.model * Vector4(p, 1))));
      if (change.moved >= VISIBLE_SHIFT_PIXELS) return change;
    }
  }
  return change;
}

RedrawFilter::Change RedrawFilter::CompareBatches(const DrawList& b, const Matrix4& before,
                                                  const Matrix4& after) const {
  const DrawList& a = drawn_;
  Change change;
  const Matrix4 screen =
      glm::ortho(0.0f, static_cast<float>(b.width), 0.0f, static_cast<float>(b.height), -1.0f, 1.0f);
  for (auto [from, to, m0, m1] :
       {std::tuple{&a.world, &b.world, before, after}, std::tuple{&a.interface, &b.interface, screen, screen}})
    for (std::size_t i = 0; i < from->size(); ++i) {
      const DrawBatch &x = (*from)[i], &y = (*to)[i];
      if (m0 == m1 && x == y) continue;
      if (!(x.texture == y.texture) || x.clipped != y.clipped || x.clip != y.clip ||
          x.vertices.size() != y.vertices.size() || x.runs.size() != y.runs.size())
        return EVERYTHING_CHANGED;
      const bool white = x.texture.kind == DrawTextureKind::White;
      for (std::size_t v = 0; v < x.vertices.size(); ++v) {
        const DrawVertex &p = x.vertices[v], &q = y.vertices[v];
        // A flat colour looks the same at any texture coordinate (a bar filling up moves its edge only).
        if ((!white && (p.uv != q.uv || p.uvPixels != q.uvPixels)) || !Fades(p.color, q.color, change))
          return EVERYTHING_CHANGED;
        change.moved = std::max({change.moved, Shift(b, m0, m1, p.position, q.position),
                                 Shift(b, m0, m1, p.depthAnchor, q.depthAnchor)});
      }
      for (std::size_t r = 0; r < x.runs.size(); ++r) {
        const TextRun &p = x.runs[r], &q = y.runs[r];
        if (p.pixelSize != q.pixelSize || p.centred != q.centred || p.anchored != q.anchored ||
            p.glyphs.size() != q.glyphs.size() || !Fades(p.color, q.color, change))
          return EVERYTHING_CHANGED;
        for (std::size_t g = 0; g < p.glyphs.size(); ++g)
          if (p.glyphs[g].face != q.glyphs[g].face || p.glyphs[g].glyph != q.glyphs[g].glyph) return EVERYTHING_CHANGED;
        change.moved = std::max(change.moved, RunShift(b, m0, m1, p, q));
      }
      if (change.moved >= VISIBLE_SHIFT_PIXELS) return change;
    }
  return change;
}

bool RedrawFilter::Pair(const std::vector<MeshDraw>& a, const std::vector<MeshDraw>& b,
                        const Matrix4& viewProjection) {
  std::size_t low = 0, high = a.size();
  while (low < high && a[low].mesh == b[low].mesh) ++low;
  while (high > low && a[high - 1].mesh == b[high - 1].mesh) --high;
  paired_.clear();
  for (const MeshDraw& draw : b) paired_.push_back(&draw);
  if (low == high) return true;
  // NOTE: transparent draws go far to near, so two at about one distance trade places as things
  // turn; that shows only where the two overlap on the screen. Draws keep their place around the
  // traded stretch, so only the stretch's own draws are matched and tested against each other.
  taken_.assign(b.size(), false);
  boxes_.clear();
  for (std::size_t i = low; i < high; ++i) {
    std::size_t j = low;
    while (j < high && (taken_[j] || b[j].mesh != a[i].mesh || !SameButColour(b[j].material, a[i].material))) ++j;
    const auto box = j < high ? ScreenBox(b[j], viewProjection) : std::nullopt;
    if (!box) return false;
    for (const Rect& other : boxes_)
      if (box->x < other.xMax() && other.x < box->xMax() && box->y < other.yMax() && other.y < box->yMax())
        return false;
    boxes_.push_back(*box);
    taken_[j] = true;
    paired_[i] = &b[j];
  }
  return true;
}

const RedrawFilter::Bounds* RedrawFilter::BoundsOf(const MeshDraw& draw) const {
  const auto found = bounds_.find(draw.mesh.get());
  if (found == bounds_.end() || found->second.version != draw.mesh->version) return nullptr;
  return &found->second;
}

std::optional<Rect> RedrawFilter::ScreenBox(const MeshDraw& draw, const Matrix4& viewProjection) const {
  const Bounds* bounds = BoundsOf(draw);
  if (!bounds) return std::nullopt;
  const Vector3 c = bounds->centre, h = bounds->half;
  Vector2 low(EVERYTHING), high(-EVERYTHING);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 p = c + h * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const Vector4 clip = viewProjection * draw.model * Vector4(p, 1);
    if (clip.w <= 0) return std::nullopt;
    low = glm::min(low, Vector2(clip) / clip.w);
    high = glm::max(high, Vector2(clip) / clip.w);
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
