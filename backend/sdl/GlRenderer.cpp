#include "backend/sdl/GlRenderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "backend/sdl/GlWarmUp.h"
#include "engine/Log.h"
#include "engine/render/PicturePreloads.h"
#include "engine/text/TextShaper.h"

namespace backend {

using engine::DrawBatch;
using engine::DrawTextureKind;
using engine::DrawVertex;
using engine::MeshDraw;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr int STAR_COUNT = 2500;
// A copy on the GPU is dropped when its mesh is gone or has not been drawn for this many frames.
constexpr std::uint64_t EVICT_AFTER_FRAMES = 120;
// Less movement than this on the screen is not drawn (it accumulates until it shows).
constexpr float VISIBLE_SHIFT_PIXELS = 1;
constexpr float EVERYTHING = std::numeric_limits<float>::infinity();
// Pictures decoded ahead go to the GPU in slices of about this size a frame.
constexpr std::size_t UPLOAD_BYTES_PER_FRAME = 8u << 20;
// A change of colour alone (a step of a fade) is drawn at most every this many frames; a larger
// change of a channel than FADE_STEP (a highlight, a pop) is drawn at once.
constexpr std::uint64_t RECOLOUR_FRAMES = 3;
constexpr float FADE_STEP = 0.2f;


void Attribute(GLuint index, int size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
}

bool SameButColour(const engine::Material& a, const engine::Material& b) {
  engine::Material recoloured = a;
  recoloured.color = b.color;
  return recoloured == b;
}

// The box of a run's pens, a glyph's size out from them.
std::pair<Vector2, Vector2> GlyphBox(const engine::TextRun& run) {
  Vector2 low(0), high(0);
  for (const engine::DrawGlyph& g : run.glyphs) {
    low = glm::min(low, g.pen);
    high = glm::max(high, g.pen);
  }
  const Vector2 size(static_cast<float>(run.pixelSize));
  return {low - size, high + size};
}

}  // namespace

GlRenderer::GlRenderer(std::filesystem::path assetsRoot)
    : glyphs_(engine::TextShaper::Shared().Faces()), textures_(std::move(assetsRoot)) {
  spriteProgram_ = CompileSpriteProgram();
  meshProgram_ = CompileMeshProgram();
  starProgram_ = CompileStarProgram();
  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  Attribute(0, 3, offsetof(DrawVertex, position));
  Attribute(1, 2, offsetof(DrawVertex, uv));
  Attribute(2, 4, offsetof(DrawVertex, color));
  Attribute(3, 3, offsetof(DrawVertex, depthAnchor));
  Attribute(4, 2, offsetof(DrawVertex, uvPixels));

  // A fixed sky: random directions, brighter ones rarer.
  std::mt19937 random(20261223);
  std::normal_distribution<float> gauss;
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<float> stars;
  for (int i = 0; i < STAR_COUNT; ++i) {
    const Vector3 d = glm::normalize(Vector3(gauss(random), gauss(random), gauss(random)));
    const float u = unit(random);
    stars.insert(stars.end(), {d.x, d.y, d.z, u * u * u});
  }
  starCount_ = STAR_COUNT;
  glGenVertexArrays(1, &starVao_);
  glGenBuffers(1, &starVbo_);
  glBindVertexArray(starVao_);
  glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stars.size() * sizeof(float)), stars.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);

  glGenSamplers(1, &globeSampler_);
  glSamplerParameteri(globeSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(globeSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(globeSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(globeSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlRenderer::~GlRenderer() {
  for (auto& [key, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
  }
  glDeleteVertexArrays(1, &spriteVao_);
  glDeleteBuffers(1, &spriteVbo_);
  glDeleteVertexArrays(1, &starVao_);
  glDeleteBuffers(1, &starVbo_);
  glDeleteSamplers(1, &globeSampler_);
  for (GLuint program : {spriteProgram_.id, meshProgram_.id, starProgram_.id}) glDeleteProgram(program);
}

bool GlRenderer::Render(bool force) {
  const bool picturesComing = LoadAhead();
  builder_.Build(list_);
  ++framesBuilt_;
  const std::uint64_t hash = list_.Hash();
  unchangedFrames_ = hash == lastBuiltHash_ ? unchangedFrames_ + 1 : 0;
  lastBuiltHash_ = hash;
  const bool draw = force || framesDrawn_ == 0 || Shows(hash);
  auto warmedUp = [this] { return warmedUpAt_ >= 0 && warmedUpWith_ == preloaded_.size(); };
  if (!draw && !picturesComing && !warmedUp()) WarmUp();
  loading_ = picturesComing || !warmedUp();
  if (!draw) return false;
  lastHash_ = hash;
  lastDrawnBuild_ = framesBuilt_;
  ++framesDrawn_;
  Draw();
  std::swap(list_, drawn_);
  list_.Clear();  // lets go of the meshes the frame before held
  EvictMeshes();
  return true;
}

bool GlRenderer::Shows(std::uint64_t hash) const {
  if (hash == lastHash_) return false;
  if (unchangedFrames_ == SETTLE_FRAMES) return true;
  const Change change = Compare();
  return change.moved >= VISIBLE_SHIFT_PIXELS ||
         (change.recoloured && framesBuilt_ >= lastDrawnBuild_ + RECOLOUR_FRAMES);
}

bool GlRenderer::LoadAhead() {
  const std::vector<std::string> paths = engine::PicturePreloads::Take();
  textures_.Preload(paths);
  preloaded_.insert(preloaded_.end(), paths.begin(), paths.end());
  return textures_.UploadDecoded(UPLOAD_BYTES_PER_FRAME);
}

void GlRenderer::WarmUp() {
  engine::DrawGlyph glyph;
  engine::TextShaper::Shared().FindGlyph("", U'A', glyph.face, glyph.glyph);
  const std::string picture = preloaded_.empty() ? "" : preloaded_[0];
  const std::string night = preloaded_.size() < 2 ? picture : preloaded_[1];
  // NOTE: drawn into the back buffer, which is not shown: the next drawn frame clears it first.
  list_ = WarmUpList(list_.width, list_.height, picture, night, glyph);
  Draw();
  list_.Clear();
  warmedUpAt_ = static_cast<std::int64_t>(framesDrawn_);
  warmedUpWith_ = preloaded_.size();
}

GlRenderer::Change GlRenderer::Compare() const {
  constexpr Change EVERYTHING_CHANGED{EVERYTHING, true};
  Change change;
  float& moved = change.moved;
  // False for a jump of colour; notes a fade's step.
  auto fades = [&change](Vector4 from, Vector4 to) {
    if (glm::any(glm::greaterThan(glm::abs(to - from), Vector4(FADE_STEP)))) return false;
    change.recoloured |= from != to;
    return true;
  };
  const engine::DrawList &a = drawn_, &b = list_;
  if (a.width != b.width || a.height != b.height || a.hasCamera != b.hasCamera || a.stars != b.stars ||
      a.clearColor != b.clearColor || a.projection != b.projection || a.ambient != b.ambient ||
      a.lights.size() != b.lights.size() || a.opaque.size() != b.opaque.size() ||
      a.transparent.size() != b.transparent.size() || a.world.size() != b.world.size() ||
      a.interface.size() != b.interface.size())
    return EVERYTHING_CHANGED;
  // A light that turns moves the shading over what it lights by the angle times its radius.
  float lightTurn = 0;
  for (std::size_t i = 0; i < a.lights.size(); ++i) {
    if (!fades(Vector4(a.lights[i].color, 1), Vector4(b.lights[i].color, 1))) return EVERYTHING_CHANGED;
    const Vector3 d0 = glm::normalize(a.lights[i].direction), d1 = glm::normalize(b.lights[i].direction);
    lightTurn = std::max(lightTurn, std::acos(std::clamp(glm::dot(d0, d1), -1.0f, 1.0f)));
  }
  const bool sameView = a.view == b.view;
  const engine::Matrix4 before = a.projection * a.view, after = b.projection * b.view;
  const Vector3 cameraRight = Vector3(glm::inverse(b.view)[0]);
  auto shift = [&](const engine::Matrix4& m0, const engine::Matrix4& m1, Vector3 p, Vector3 q) {
    const Vector4 c0 = m0 * Vector4(p, 1), c1 = m1 * Vector4(q, 1);
    if (c0.w <= 0 && c1.w <= 0) return 0.0f;  // behind the camera, unseen
    if (c0.w <= 0 || c1.w <= 0) return EVERYTHING;
    return glm::length((Vector2(c0) / c0.w - Vector2(c1) / c1.w) * Vector2(b.width, b.height) / 2.0f);
  };
  for (auto [from, to] : {std::pair{&a.opaque, &b.opaque}, std::pair{&a.transparent, &b.transparent}}) {
    const std::vector<const MeshDraw*> paired = Paired(*from, *to, after);
    if (paired.empty() && !from->empty()) return EVERYTHING_CHANGED;
    for (std::size_t i = 0; i < from->size(); ++i) {
      const MeshDraw &x = (*from)[i], &y = *paired[i];
      if (x.mesh->version != y.mesh->version || !SameButColour(x.material, y.material) ||
          !fades(x.material.color, y.material.color))
        return EVERYTHING_CHANGED;
      const bool relit = lightTurn > 0 && y.material.lit;
      if (sameView && x.model == y.model && !relit) continue;
      const auto gpu = meshes_.find(x.mesh.get());
      if (gpu == meshes_.end() || gpu->second.version != x.mesh->version) return EVERYTHING_CHANGED;
      const Vector3 c = gpu->second.boundsCentre, h = gpu->second.boundsHalf;
      if (relit) {
        const Vector3 centre = Vector3(y.model * Vector4(c, 1));
        const float radius = glm::length(Vector3(y.model * Vector4(h, 0)));
        moved = std::max(moved, lightTurn * shift(after, after, centre, centre + cameraRight * radius));
      }
      // The box's centre and the middles of its faces (a turning ball's fastest points).
      for (const Vector3 p : {c, c + Vector3(h.x, 0, 0), c - Vector3(h.x, 0, 0), c + Vector3(0, h.y, 0),
                              c - Vector3(0, h.y, 0), c + Vector3(0, 0, h.z), c - Vector3(0, 0, h.z)})
        moved = std::max(moved, shift(before, after, Vector3(x.model * Vector4(p, 1)), Vector3(y.model * Vector4(p, 1))));
      if (moved >= VISIBLE_SHIFT_PIXELS) return change;
    }
  }
  const engine::Matrix4 screen =
      glm::ortho(0.0f, static_cast<float>(b.width), 0.0f, static_cast<float>(b.height), -1.0f, 1.0f);
  for (auto [from, to, m0, m1] : {std::tuple{&a.world, &b.world, before, after},
                                  std::tuple{&a.interface, &b.interface, screen, screen}})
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
        if ((!white && (p.uv != q.uv || p.uvPixels != q.uvPixels)) || !fades(p.color, q.color)) return EVERYTHING_CHANGED;
        moved = std::max({moved, shift(m0, m1, p.position, q.position), shift(m0, m1, p.depthAnchor, q.depthAnchor)});
      }
      for (std::size_t r = 0; r < x.runs.size(); ++r) {
        const engine::TextRun &p = x.runs[r], &q = y.runs[r];
        if (p.pixelSize != q.pixelSize || p.centred != q.centred || p.anchored != q.anchored ||
            p.glyphs.size() != q.glyphs.size())
          return EVERYTHING_CHANGED;
        if (!fades(p.color, q.color)) return EVERYTHING_CHANGED;
        bool samePens = true;
        for (std::size_t g = 0; g < p.glyphs.size(); ++g) {
          const engine::DrawGlyph &gp = p.glyphs[g], &gq = q.glyphs[g];
          if (gp.face != gq.face || gp.glyph != gq.glyph) return EVERYTHING_CHANGED;
          if (gp.pen == gq.pen) continue;
          samePens = false;
          moved = std::max(moved, shift(m0, m1, p.origin + p.right * gp.pen.x + p.up * gp.pen.y,
                                        q.origin + q.right * gq.pen.x + q.up * gq.pen.y));
        }
        // The corners of the run's glyphs, a glyph's size out from their pens.
        const auto [low0, high0] = GlyphBox(p);
        const auto [low1, high1] = samePens ? std::pair{low0, high0} : GlyphBox(q);
        for (const Vector2 s : {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1), Vector2(1, 0)}) {
          const Vector2 c0 = low0 + (high0 - low0) * s, c1 = low1 + (high1 - low1) * s;
          moved = std::max(moved, shift(m0, m1, p.origin + p.right * c0.x + p.up * c0.y,
                                        q.origin + q.right * c1.x + q.up * c1.y));
        }
        if (p.anchored) moved = std::max(moved, shift(m0, m1, p.depthAnchor, q.depthAnchor));
      }
      if (moved >= VISIBLE_SHIFT_PIXELS) return change;
    }
  return change;
}

std::vector<const MeshDraw*> GlRenderer::Paired(const std::vector<MeshDraw>& a, const std::vector<MeshDraw>& b,
                                                const engine::Matrix4& viewProjection) const {
  std::size_t low = 0, high = a.size();
  while (low < high && a[low].mesh == b[low].mesh) ++low;
  while (high > low && a[high - 1].mesh == b[high - 1].mesh) --high;
  std::vector<const MeshDraw*> paired(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) paired[i] = &b[i];
  if (low == high) return paired;
  // NOTE: transparent draws go far to near, so two at about one distance trade places as things
  // turn; that shows only where the two overlap on the screen. Draws keep their place around the
  // traded stretch, so only the stretch's own draws are matched and tested against each other.
  std::vector<bool> taken(b.size(), false);
  std::vector<Rect> boxes;
  for (std::size_t i = low; i < high; ++i) {
    std::size_t j = low;
    while (j < high && (taken[j] || b[j].mesh != a[i].mesh || !SameButColour(b[j].material, a[i].material))) ++j;
    const auto box = j < high ? ScreenBox(b[j], viewProjection) : std::nullopt;
    if (!box) return {};
    for (const Rect& other : boxes)
      if (box->x < other.xMax() && other.x < box->xMax() && box->y < other.yMax() && other.y < box->yMax()) return {};
    boxes.push_back(*box);
    taken[j] = true;
    paired[i] = &b[j];
  }
  return paired;
}

std::optional<Rect> GlRenderer::ScreenBox(const MeshDraw& draw, const engine::Matrix4& viewProjection) const {
  const auto gpu = meshes_.find(draw.mesh.get());
  if (gpu == meshes_.end() || gpu->second.version != draw.mesh->version) return std::nullopt;
  const Vector3 c = gpu->second.boundsCentre, h = gpu->second.boundsHalf;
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

// ---------------------------------------------------------------------------------------------
// Glyphs

void GlRenderer::PlaceGlyphs() {
  // NOTE: an atlas that fills up starts afresh (grown, or at its ceiling), which moves the glyphs
  // placed before it; the frame's glyphs are then placed again in the fresh atlas.
  for (int attempt = 0; attempt < GlyphAtlas::GROWTHS + 2; ++attempt) {
    const int generation = atlas_.Generation();
    for (auto [batches, placed] : {std::pair{&list_.world, &placedWorld_}, std::pair{&list_.interface, &placedInterface_}}) {
      placed->resize(batches->size());
      for (std::size_t i = 0; i < batches->size(); ++i) {
        (*placed)[i].clear();
        if ((*batches)[i].texture.kind == DrawTextureKind::Glyphs) PlaceRuns((*batches)[i], (*placed)[i]);
      }
    }
    if (atlas_.Generation() == generation) return;
  }
}

void GlRenderer::PlaceRuns(const DrawBatch& batch, std::vector<DrawVertex>& out) {
  for (const engine::TextRun& run : batch.runs)
    for (const engine::DrawGlyph& g : run.glyphs) {
      const AtlasGlyph& a = atlas_.Get(glyphs_, g.face, g.glyph, run.pixelSize);
      if (a.width == 0) continue;
      const float w = static_cast<float>(a.width), h = static_cast<float>(a.height);
      const float x0 = run.centred ? g.pen.x - w / 2 : g.pen.x + static_cast<float>(a.left);
      const float y1 = run.centred ? g.pen.y + h / 2 : g.pen.y + static_cast<float>(a.top);
      const float x1 = x0 + w, y0 = y1 - h;
      const Vector4 color = a.color ? Vector4(1, 1, 1, run.color.a) : run.color;
      // The atlas stores rows top first: v grows downwards on the glyph.
      auto corner = [&](float x, float y, float u, float v) {
        const Vector3 p = run.origin + run.right * x + run.up * y;
        return DrawVertex{p, {u, v}, {0, 0}, color, run.anchored ? run.depthAnchor : p};
      };
      const DrawVertex va = corner(x0, y0, a.uv.x, a.uv.yMax()), vb = corner(x0, y1, a.uv.x, a.uv.y);
      const DrawVertex vc = corner(x1, y1, a.uv.xMax(), a.uv.y), vd = corner(x1, y0, a.uv.xMax(), a.uv.yMax());
      out.insert(out.end(), {va, vb, vc, va, vc, vd});
    }
}

// ---------------------------------------------------------------------------------------------
// Drawing

void GlRenderer::Draw() {
  PlaceGlyphs();
  glViewport(0, 0, list_.width, list_.height);
  glDisable(GL_SCISSOR_TEST);
  const Vector4 clear = list_.hasCamera ? list_.clearColor : Vector4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (list_.hasCamera) {
    if (list_.stars) DrawStars();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(list_.opaque);
    glDepthMask(GL_FALSE);
    DrawMeshes(list_.transparent);
    DrawBatches(list_.world, placedWorld_, list_.projection * list_.view);
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_DEPTH_TEST);
  const engine::Matrix4 screen =
      glm::ortho(0.0f, static_cast<float>(list_.width), 0.0f, static_cast<float>(list_.height), -1.0f, 1.0f);
  DrawBatches(list_.interface, placedInterface_, screen);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawStars() {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glUseProgram(starProgram_.id);
  // The sky stands still behind the globe: the user turns the Earth, not the heavens, and a
  // turning globe then redraws only as fast as its surface moves.
  const engine::Matrix4 sky = list_.projection;
  glUniformMatrix4fv(starProgram_.Uniform("skyViewProjection"), 1, GL_FALSE, glm::value_ptr(sky));
  glBindVertexArray(starVao_);
  glDrawArrays(GL_POINTS, 0, starCount_);
}

GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<const engine::Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  gpu.lastDrawn = framesDrawn_;
  // The same address may hold a newer mesh once the old one is gone.
  if (gpu.vao && gpu.version == mesh->version && gpu.source.lock() == mesh) return gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  std::vector<float> data;
  data.reserve(mesh->positions.size() * 8);
  Vector3 low(0), high(0);
  if (!mesh->positions.empty()) low = high = mesh->positions[0];
  for (const Vector3& p : mesh->positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  gpu.boundsCentre = (low + high) / 2.0f;
  gpu.boundsHalf = (high - low) / 2.0f;
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const Vector3 n = i < mesh->normals.size() ? mesh->normals[i] : Vector3(0, 0, -1);
    const Vector2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : Vector2(0);
    const Vector3& p = mesh->positions[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
  gpu.count = static_cast<GLsizei>(mesh->indices.size());
  gpu.mode = mesh->topology == engine::MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
  gpu.version = mesh->version;
  gpu.source = mesh;
  return gpu;
}

void GlRenderer::EvictMeshes() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    GpuMesh& gpu = it->second;
    if (!gpu.source.expired() && gpu.lastDrawn + EVICT_AFTER_FRAMES >= framesDrawn_) {
      ++it;
      continue;
    }
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    it = meshes_.erase(it);
  }
}

void GlRenderer::DrawMeshes(const std::vector<MeshDraw>& draws) {
  if (draws.empty()) return;
  glUseProgram(meshProgram_.id);
  const engine::Matrix4 viewProjection = list_.projection * list_.view;
  glUniformMatrix4fv(meshProgram_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const auto lightCount = static_cast<GLsizei>(list_.lights.size());
  glUniform1i(meshProgram_.Uniform("lightCount"), lightCount);
  if (lightCount > 0) {
    std::vector<Vector3> directions, colors;
    for (const engine::DrawLight& light : list_.lights) {
      directions.push_back(light.direction);
      colors.push_back(light.color);
    }
    glUniform3fv(meshProgram_.Uniform("lightDirection"), lightCount, glm::value_ptr(directions[0]));
    glUniform3fv(meshProgram_.Uniform("lightColor"), lightCount, glm::value_ptr(colors[0]));
  }
  glUniform1f(meshProgram_.Uniform("ambient"), list_.ambient);
  glUniform1i(meshProgram_.Uniform("dayTexture"), 0);
  glUniform1i(meshProgram_.Uniform("nightTexture"), 1);
  glFrontFace(GL_CW);  // triangles wind clockwise seen from the front
  glCullFace(GL_BACK);
  for (const MeshDraw& d : draws) {
    GpuMesh& gpu = Upload(d.mesh);
    glUniformMatrix4fv(meshProgram_.Uniform("model"), 1, GL_FALSE, glm::value_ptr(d.model));
    glUniform4fv(meshProgram_.Uniform("color"), 1, glm::value_ptr(d.material.color));
    glUniform1i(meshProgram_.Uniform("lit"), d.material.lit ? 1 : 0);
    const bool globe = d.material.kind == engine::MaterialKind::Globe;
    glUniform1i(meshProgram_.Uniform("globe"), globe ? 1 : 0);
    // A closed mesh's far half is hidden, so it is not rasterized at all.
    if (d.mesh->closed) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    glUniform1f(meshProgram_.Uniform("nightAmount"), d.material.nightAmount);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(d.material.texture).id);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, globe ? textures_.Get(d.material.nightTexture).id : textures_.White().id);
    glActiveTexture(GL_TEXTURE0);
    // The globe's pictures: bilinear from the nearest mip level, half the reads of trilinear.
    glBindSampler(0, globe ? globeSampler_ : 0);
    glBindSampler(1, globe ? globeSampler_ : 0);
    glBindVertexArray(gpu.vao);
    glDrawElements(gpu.mode, gpu.count, GL_UNSIGNED_INT, nullptr);
  }
  glDisable(GL_CULL_FACE);
  glBindSampler(0, 0);
  glBindSampler(1, 0);
}

void GlRenderer::DrawBatches(const std::vector<DrawBatch>& batches, const Placed& placed,
                             const engine::Matrix4& transform) {
  if (batches.empty()) return;
  glUseProgram(spriteProgram_.id);
  glUniformMatrix4fv(spriteProgram_.Uniform("transform"), 1, GL_FALSE, glm::value_ptr(transform));
  glUniform1i(spriteProgram_.Uniform("picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const DrawBatch& b = batches[i];
    const std::vector<DrawVertex>& vertices = b.texture.kind == DrawTextureKind::Glyphs ? placed[i] : b.vertices;
    if (vertices.empty()) continue;
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                static_cast<GLsizei>(std::ceil(b.clip.width)), static_cast<GLsizei>(std::ceil(b.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    GlTexture texture{atlas_.Texture(), 1, 1};
    if (b.texture.kind == DrawTextureKind::White) texture = textures_.White();
    if (b.texture.kind == DrawTextureKind::Picture) texture = textures_.Get(b.texture.picture);
    glUniform1i(spriteProgram_.Uniform("glow"), b.texture.kind == DrawTextureKind::Glow ? 1 : 0);
    glUniform2f(spriteProgram_.Uniform("pictureSize"), static_cast<float>(texture.width),
                static_cast<float>(texture.height));
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  }
  glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) const {
  const int width = drawn_.width, height = drawn_.height;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
  // NOTE: the flag is stb's, for the whole process: left set, it would flip every later write.
  stbi_flip_vertically_on_write(1);
  const bool ok = stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4) != 0;
  stbi_flip_vertically_on_write(0);
  if (!ok) engine::Log::Error("renderer: cannot write the screenshot " + file.string());
  return ok;
}

}  // namespace backend
