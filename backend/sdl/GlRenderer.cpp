#include "backend/sdl/GlRenderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Camera.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace backend {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

constexpr int MAX_LIGHTS = 4;
constexpr int TEXT_MESH_PIXELS = 48;  // raster size of glyphs standing in space
constexpr int STAR_COUNT = 2500;

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

template <class T>
void Mix(std::uint64_t& hash, const T& value) {
  Mix(hash, &value, sizeof(T));
}

void MixText(std::uint64_t& hash, const std::string& text) { Mix(hash, text.data(), text.size()); }

}  // namespace

GlRenderer::GlRenderer(std::filesystem::path assetsRoot, std::shared_ptr<FontLibrary> fonts)
    : fonts_(std::move(fonts)), textures_(std::move(assetsRoot)) {
  spriteProgram_ = CompileSpriteProgram();
  meshProgram_ = CompileMeshProgram();
  starProgram_ = CompileStarProgram();
  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(5 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex), reinterpret_cast<void*>(9 * sizeof(float)));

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
  for (GLuint program : {spriteProgram_.id, meshProgram_.id, starProgram_.id}) glDeleteProgram(program);
}

// ---------------------------------------------------------------------------------------------
// Building the draw list

void GlRenderer::BuildScene() {
  opaque_.clear();
  transparent_.clear();
  worldBatches_.clear();
  lightDirections_.clear();
  lightColors_.clear();
  const engine::Camera* camera = engine::Camera::Main();
  hasCamera_ = camera != nullptr;
  if (!camera) return;
  clearColor_ = camera->clearColor;
  stars_ = camera->background == engine::CameraBackground::StarField;
  view_ = camera->ViewMatrix();
  projection_ = camera->ProjectionMatrix();
  cameraPosition_ = camera->GetTransform().Position();
  ambient_ = 0;
  for (engine::Light* light : engine::FindObjectsOfType<engine::Light>()) {
    if (!light->IsActiveAndEnabled() || static_cast<int>(lightDirections_.size()) >= MAX_LIGHTS) continue;
    lightDirections_.push_back(light->GetTransform().Forward());
    lightColors_.push_back(Vector3(light->color) * light->intensity);
    ambient_ = std::max(ambient_, light->ambient);
  }
  if (lightDirections_.empty()) ambient_ = 1;  // nothing lights the scene: show it unshaded
  for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled() || !renderer->mesh || !renderer->material) continue;
    const engine::Matrix4 model = renderer->GetTransform().LocalToWorldMatrix();
    const float depth = glm::length(Vector3(model[3]) - cameraPosition_);
    MeshDraw draw{renderer->mesh, model, *renderer->material, depth};
    (renderer->material->transparent ? transparent_ : opaque_).push_back(std::move(draw));
  }
  std::sort(transparent_.begin(), transparent_.end(), [](const MeshDraw& a, const MeshDraw& b) { return a.depth > b.depth; });
  // Glows face the camera.
  const engine::Matrix4 cameraToWorld = glm::inverse(view_);
  const Vector3 right = Vector3(cameraToWorld[0]), up = Vector3(cameraToWorld[1]);
  for (engine::ParticleEffect* effect : engine::FindObjectsOfType<engine::ParticleEffect>()) {
    if (!effect->IsActiveAndEnabled() || !effect->playing) continue;
    const Vector3 c = effect->GetTransform().Position();
    const float r = effect->maxParticleSize;
    AddQuad(worldBatches_, atlas_.Texture(), false, {}, c - right * r - up * r, c - right * r + up * r,
            c + right * r + up * r, c + right * r - up * r, {0, 0, 1, 1}, effect->color, true);
  }
  AddTextMeshes(worldBatches_);
}

void GlRenderer::AddTextMeshes(std::vector<Batch>& out) {
  const engine::Matrix4 cameraToWorld = glm::inverse(view_);
  const Vector3 cameraRight = Vector3(cameraToWorld[0]), cameraUp = Vector3(cameraToWorld[1]);
  const Vector3 cameraForward = Vector3(cameraToWorld[2]);
  // Pixels of screen height per world unit at a distance of one in front of the camera.
  const float pixelsPerUnit = static_cast<float>(height_) * projection_[1][1] / 2;
  for (engine::TextMesh* label : engine::FindObjectsOfType<engine::TextMesh>()) {
    const float alpha = label->color.a * engine::Clamp01(label->alpha);
    if (!label->IsActiveAndEnabled() || label->text.empty() || alpha <= 0) continue;
    const engine::Transform& transform = label->GetTransform();
    const Vector3 anchor = transform.Position();
    float size = label->characterSize;
    const float distance = glm::dot(anchor - cameraPosition_, cameraForward);
    if (distance > 0 && (label->minScreenPixels > 0 || label->maxScreenPixels > 0)) {
      const float pixels = size * pixelsPerUnit / distance;
      float held = pixels;
      if (label->maxScreenPixels > 0) held = std::min(held, label->maxScreenPixels);
      if (label->minScreenPixels > 0) held = std::max(held, label->minScreenPixels);
      size *= held / pixels;
    }
    float lineHeight = 0, ascent = 0;
    const auto lines = fonts_->LayOutGlyphs({label->text, label->font, TEXT_MESH_PIXELS, 0, 1}, lineHeight, ascent);
    const float unit = size / TEXT_MESH_PIXELS;
    const bool billboard = label->facing == engine::TextMeshFacing::Camera;
    const engine::Matrix4 model = transform.LocalToWorldMatrix();
    const Vector3 right = billboard ? cameraRight * unit : Vector3(model[0]) * unit;
    const Vector3 up = billboard ? cameraUp * unit : Vector3(model[1]) * unit;
    const Vector3 origin = billboard ? anchor : Vector3(model[3]);
    const float totalHeight = lineHeight * static_cast<float>(lines.size());
    // NOTE: a billboard on a curved surface is depth-tested at its position lifted towards the
    // camera by half its larger side, so the surface bulging under its corners does not cut it.
    float widest = 0;
    for (const LaidOutLine& line : lines) widest = std::max(widest, line.width);
    const Vector3 depthAnchor =
        anchor + glm::normalize(cameraPosition_ - anchor) * (std::max(widest, totalHeight) * unit / 2);
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const float baseline = totalHeight / 2 - ascent - lineHeight * static_cast<float>(l);
      for (const PlacedGlyph& g : lines[l].glyphs) {
        const AtlasGlyph& a = atlas_.Get(*fonts_, g.face, g.glyph, TEXT_MESH_PIXELS);
        if (a.width == 0) continue;
        const float x0 = g.x - lines[l].width / 2 + static_cast<float>(a.left);
        const float y1 = baseline + g.y + static_cast<float>(a.top);
        const float x1 = x0 + static_cast<float>(a.width), y0 = y1 - static_cast<float>(a.height);
        auto at = [&](float x, float y) { return origin + right * x + up * y; };
        const Vector4 color = a.color ? Vector4(1, 1, 1, alpha) : Vector4(Vector3(label->color), alpha);
        // The atlas stores rows top first: v grows downwards on the glyph.
        AddQuad(out, atlas_.Texture(), false, {}, at(x0, y0), at(x0, y1), at(x1, y1), at(x1, y0),
                {a.uv.x, a.uv.yMax(), a.uv.width, -a.uv.height}, color, false, billboard ? &depthAnchor : nullptr);
      }
    }
  }
}

void GlRenderer::BuildInterface() {
  uiBatches_.clear();
  for (engine::Canvas* canvas : engine::Canvas::InDrawOrder()) WalkElement(canvas->GetTransform(), 1, false, {});
}

void GlRenderer::WalkElement(engine::Transform& t, float alpha, bool clipped, Rect clip) {
  engine::SceneObject& object = t.Owner();
  if (!object.ActiveInHierarchy()) return;
  for (engine::CanvasGroup* group : object.GetComponents<engine::CanvasGroup>())
    if (group->IsActiveAndEnabled()) alpha = (group->ignoreParentGroups ? 1 : alpha) * engine::Clamp01(group->alpha);
  if (alpha <= 0) return;
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* image = dynamic_cast<engine::Image*>(component.get())) AddImage(*image, alpha, clipped, clip);
    if (auto* text = dynamic_cast<engine::Text*>(component.get())) AddText(*text, alpha, clipped, clip);
  }
  if (auto* mask = object.GetComponent<engine::RectMask>(); mask && mask->IsActiveAndEnabled()) {
    clip = clipped ? Intersect(clip, mask->ClipRect()) : mask->ClipRect();
    clipped = true;
  }
  for (engine::Transform* child : t.Children()) WalkElement(*child, alpha, clipped, clip);
}

void GlRenderer::AddQuad(std::vector<Batch>& out, GLuint texture, bool clipped, const Rect& clip, Vector3 a, Vector3 b,
                         Vector3 c, Vector3 d, Rect uv, Vector4 color, bool glow, const Vector3* anchor) {
  if (out.empty() || out.back().texture != texture || out.back().glow != glow || out.back().clipped != clipped ||
      (clipped && !(out.back().clip == clip)))
    out.push_back({texture, glow, clipped, clip, {}});
  auto& v = out.back().vertices;
  const float u0 = uv.x, v0 = uv.y, u1 = uv.xMax(), v1 = uv.yMax();
  auto corner = [&](const Vector3& p, float u, float w) {
    const Vector3& depthAt = anchor ? *anchor : p;
    return SpriteVertex{p.x, p.y, p.z, u, w, color.r, color.g, color.b, color.a, depthAt.x, depthAt.y, depthAt.z};
  };
  const SpriteVertex corners[4] = {corner(a, u0, v0), corner(b, u0, v1), corner(c, u1, v1), corner(d, u1, v0)};
  v.insert(v.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void GlRenderer::AddImage(const engine::Image& image, float alpha, bool clipped, const Rect& clip) {
  const engine::RectTransform* rt = image.Rect();
  if (!rt) return;
  Rect r = rt->ScreenRect();
  Vector4 color = image.color;
  color.a *= alpha;
  if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
  const engine::Sprite* sprite = image.sprite.get();
  if (sprite && sprite->IsIcon()) {
    int face = 0;
    std::uint32_t glyph = 0;
    if (!fonts_->FindGlyph(sprite->iconFont, sprite->iconCodepoint, face, glyph)) return;
    const int pixels = std::max(4, static_cast<int>(std::min(r.width, r.height)));
    const AtlasGlyph& a = atlas_.Get(*fonts_, face, glyph, pixels);
    // Centre the glyph's box in the rectangle.
    const float x0 = r.Center().x - static_cast<float>(a.width) / 2, y0 = r.Center().y - static_cast<float>(a.height) / 2;
    const float x1 = x0 + static_cast<float>(a.width), y1 = y0 + static_cast<float>(a.height);
    AddQuad(uiBatches_, atlas_.Texture(), clipped, clip, {x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0},
            {a.uv.x, a.uv.yMax(), a.uv.width, -a.uv.height}, a.color ? Vector4(1, 1, 1, color.a) : color);
    return;
  }
  const GlTexture& texture = sprite ? textures_.Get(sprite->texturePath) : textures_.White();
  Rect uv{0, 0, 1, 1};
  if (sprite && sprite->rect.width > 0)
    uv = {sprite->rect.x / texture.width, sprite->rect.y / texture.height, sprite->rect.width / texture.width,
          sprite->rect.height / texture.height};
  if (sprite && image.preserveAspect && sprite->rect.height > 0) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    const Vector2 c = r.Center();
    if (r.width / r.height > aspect) r = {c.x - r.height * aspect / 2, r.y, r.height * aspect, r.height};
    else r = {r.x, c.y - r.width / aspect / 2, r.width, r.width / aspect};
  }
  if (image.type == engine::ImageType::Filled) {
    const float f = image.FillAmount();
    if (f <= 0) return;
    if (image.fillMethod != engine::FillMethod::Radial360) {
      // Shrink along one axis, from the origin's side.
      const bool horizontal = image.fillMethod == engine::FillMethod::Horizontal;
      float* rectStart = horizontal ? &r.x : &r.y;
      float* rectSize = horizontal ? &r.width : &r.height;
      float* uvStart = horizontal ? &uv.x : &uv.y;
      float* uvSize = horizontal ? &uv.width : &uv.height;
      if (image.fillOrigin != 0) {
        *rectStart += *rectSize * (1 - f);
        *uvStart += *uvSize * (1 - f);
      }
      *rectSize *= f;
      *uvSize *= f;
    } else {
      // Radial: a fan from the top, clockwise, in thin wedges.
      const int wedges = std::max(1, static_cast<int>(std::ceil(64 * f)));
      const Vector2 c = r.Center();
      auto point = [&](float turn) {
        const float angle = glm::radians(90.0f - 360.0f * turn);
        const Vector2 dir{std::cos(angle), std::sin(angle)};
        const float scale = 1 / std::max(std::abs(dir.x), std::abs(dir.y));  // out to the square's edge
        return c + dir * scale * Vector2(r.width / 2, r.height / 2);
      };
      auto uvOf = [&](Vector2 p) { return Vector2(uv.x + (p.x - r.x) / r.width * uv.width, uv.y + (p.y - r.y) / r.height * uv.height); };
      for (int w = 0; w < wedges; ++w) {
        const Vector2 p0 = point(f * w / wedges), p1 = point(f * (w + 1) / wedges);
        const Vector2 t0 = uvOf(p0), t1 = uvOf(p1), tc = uvOf(c);
        if (uiBatches_.empty() || uiBatches_.back().texture != texture.id || uiBatches_.back().clipped != clipped ||
            uiBatches_.back().glow)
          uiBatches_.push_back({texture.id, false, clipped, clip, {}});
        auto& v = uiBatches_.back().vertices;
        v.push_back({c.x, c.y, 0, tc.x, tc.y, color.r, color.g, color.b, color.a, c.x, c.y, 0});
        v.push_back({p0.x, p0.y, 0, t0.x, t0.y, color.r, color.g, color.b, color.a, p0.x, p0.y, 0});
        v.push_back({p1.x, p1.y, 0, t1.x, t1.y, color.r, color.g, color.b, color.a, p1.x, p1.y, 0});
      }
      return;
    }
  }
  if (image.type == engine::ImageType::Sliced && sprite && (sprite->border != Vector4(0))) {
    // Nine parts: the corners keep their size, the edges and the middle stretch.
    const Vector4 b = sprite->border;  // left, bottom, right, top (pixels of the sprite)
    const float xs[4] = {r.x, r.x + b.x, r.xMax() - b.z, r.xMax()};
    const float ys[4] = {r.y, r.y + b.y, r.yMax() - b.w, r.yMax()};
    const float us[4] = {uv.x, uv.x + b.x / texture.width, uv.xMax() - b.z / texture.width, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.y / texture.height, uv.yMax() - b.w / texture.height, uv.yMax()};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        AddQuad(uiBatches_, texture.id, clipped, clip, {xs[i], ys[j], 0}, {xs[i], ys[j + 1], 0},
                {xs[i + 1], ys[j + 1], 0}, {xs[i + 1], ys[j], 0}, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]},
                color);
    return;
  }
  AddQuad(uiBatches_, texture.id, clipped, clip, {r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0},
          {r.xMax(), r.y, 0}, uv, color);
}

void GlRenderer::AddText(const engine::Text& text, float alpha, bool clipped, const Rect& clip) {
  const engine::RectTransform* rt = text.Rect();
  if (!rt || text.text.empty()) return;
  const Rect r = rt->ScreenRect();
  const float scale = rt->ScreenScale().y;
  const int pixels = std::max(1, static_cast<int>(std::lround(text.fontSize * scale)));
  float lineHeight = 0, ascent = 0;
  const float width = text.wrap ? rt->LocalRect().width : 0;
  const auto lines = fonts_->LayOutGlyphs({text.text, text.font, text.fontSize, width, text.lineSpacing}, lineHeight, ascent);
  Vector4 color = text.color;
  color.a *= alpha;
  const int anchor = static_cast<int>(text.alignment);
  const int column = anchor % 3, row = anchor / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const float total = lineHeight * static_cast<float>(lines.size()) * scale;
  float top = r.yMax();
  if (row == 1) top = r.Center().y + total / 2;
  if (row == 2) top = r.y + total;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const float lineWidth = lines[l].width * scale;
    float left = r.x;
    if (column == 1) left = r.Center().x - lineWidth / 2;
    if (column == 2) left = r.xMax() - lineWidth;
    const float baseline = std::round(top - (ascent + lineHeight * static_cast<float>(l)) * scale);
    for (const PlacedGlyph& g : lines[l].glyphs) {
      const AtlasGlyph& a = atlas_.Get(*fonts_, g.face, g.glyph, pixels);
      if (a.width == 0) continue;
      const float x0 = std::round(left + g.x * scale) + static_cast<float>(a.left);
      const float y1 = baseline + g.y * scale + static_cast<float>(a.top);
      const float x1 = x0 + static_cast<float>(a.width), y0 = y1 - static_cast<float>(a.height);
      AddQuad(uiBatches_, atlas_.Texture(), clipped, clip, {x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0},
              {a.uv.x, a.uv.yMax(), a.uv.width, -a.uv.height}, a.color ? Vector4(1, 1, 1, color.a) : color);
    }
  }
}

std::uint64_t GlRenderer::Hash() const {
  std::uint64_t hash = 1469598103934665603ull;
  Mix(hash, width_);
  Mix(hash, height_);
  Mix(hash, hasCamera_);
  Mix(hash, stars_);
  Mix(hash, clearColor_);
  Mix(hash, view_);
  Mix(hash, projection_);
  Mix(hash, atlas_.Generation());
  for (std::size_t i = 0; i < lightDirections_.size(); ++i) {
    Mix(hash, lightDirections_[i]);
    Mix(hash, lightColors_[i]);
  }
  for (const auto* list : {&opaque_, &transparent_})
    for (const MeshDraw& d : *list) {
      Mix(hash, d.mesh.get());
      Mix(hash, d.mesh->version);
      Mix(hash, d.model);
      Mix(hash, d.material.kind);
      Mix(hash, d.material.color);
      Mix(hash, d.material.nightAmount);
      Mix(hash, d.material.lit);
      Mix(hash, d.material.transparent);
      MixText(hash, d.material.texture);
      MixText(hash, d.material.nightTexture);
    }
  for (const auto* batches : {&worldBatches_, &uiBatches_})
    for (const Batch& b : *batches) {
      Mix(hash, b.texture);
      Mix(hash, b.glow);
      Mix(hash, b.clipped);
      Mix(hash, b.clip);
      Mix(hash, b.vertices.data(), b.vertices.size() * sizeof(SpriteVertex));
    }
  return hash;
}

// ---------------------------------------------------------------------------------------------
// Drawing

bool GlRenderer::Render(bool force) {
  width_ = engine::Screen::Width();
  height_ = engine::Screen::Height();
  BuildScene();
  BuildInterface();
  const std::uint64_t hash = Hash();
  if (!force && hash == lastHash_ && framesDrawn_ > 0) return false;
  lastHash_ = hash;
  Draw();
  ++framesDrawn_;
  return true;
}

void GlRenderer::Draw() {
  glViewport(0, 0, width_, height_);
  glDisable(GL_SCISSOR_TEST);
  const Vector4 clear = hasCamera_ ? clearColor_ : Vector4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (hasCamera_) {
    if (stars_) DrawStars();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(opaque_);
    glDepthMask(GL_FALSE);
    DrawMeshes(transparent_);
    DrawBatches(worldBatches_, projection_ * view_, true);
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_DEPTH_TEST);
  const engine::Matrix4 screen = glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1.0f, 1.0f);
  DrawBatches(uiBatches_, screen, false);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawStars() {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glUseProgram(starProgram_.id);
  engine::Matrix4 rotationOnly = view_;
  rotationOnly[3] = Vector4(0, 0, 0, 1);
  const engine::Matrix4 sky = projection_ * rotationOnly;
  glUniformMatrix4fv(starProgram_.Uniform("skyViewProjection"), 1, GL_FALSE, glm::value_ptr(sky));
  glBindVertexArray(starVao_);
  glDrawArrays(GL_POINTS, 0, starCount_);
}

GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<engine::Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  if (gpu.vao && gpu.version == mesh->version && gpu.keep == mesh) return gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  std::vector<float> data;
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
  gpu.keep = mesh;
  return gpu;
}

void GlRenderer::DrawMeshes(const std::vector<MeshDraw>& draws) {
  if (draws.empty()) return;
  glUseProgram(meshProgram_.id);
  const engine::Matrix4 viewProjection = projection_ * view_;
  glUniformMatrix4fv(meshProgram_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(meshProgram_.Uniform("lightCount"), static_cast<GLint>(lightDirections_.size()));
  if (!lightDirections_.empty()) {
    glUniform3fv(meshProgram_.Uniform("lightDirection"), static_cast<GLsizei>(lightDirections_.size()),
                 glm::value_ptr(lightDirections_[0]));
    glUniform3fv(meshProgram_.Uniform("lightColor"), static_cast<GLsizei>(lightColors_.size()),
                 glm::value_ptr(lightColors_[0]));
  }
  glUniform1f(meshProgram_.Uniform("ambient"), ambient_);
  glUniform1i(meshProgram_.Uniform("dayTexture"), 0);
  glUniform1i(meshProgram_.Uniform("nightTexture"), 1);
  for (const MeshDraw& d : draws) {
    GpuMesh& gpu = Upload(d.mesh);
    glUniformMatrix4fv(meshProgram_.Uniform("model"), 1, GL_FALSE, glm::value_ptr(d.model));
    glUniform4fv(meshProgram_.Uniform("color"), 1, glm::value_ptr(d.material.color));
    glUniform1i(meshProgram_.Uniform("lit"), d.material.lit ? 1 : 0);
    const bool globe = d.material.kind == engine::MaterialKind::Globe;
    glUniform1i(meshProgram_.Uniform("globe"), globe ? 1 : 0);
    glUniform1f(meshProgram_.Uniform("nightAmount"), d.material.nightAmount);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(d.material.texture).id);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, globe ? textures_.Get(d.material.nightTexture).id : textures_.White().id);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gpu.vao);
    glDrawElements(gpu.mode, gpu.count, GL_UNSIGNED_INT, nullptr);
  }
}

void GlRenderer::DrawBatches(const std::vector<Batch>& batches, const engine::Matrix4& transform, bool depthTest) {
  if (batches.empty()) return;
  if (depthTest) glEnable(GL_DEPTH_TEST);
  glUseProgram(spriteProgram_.id);
  glUniformMatrix4fv(spriteProgram_.Uniform("transform"), 1, GL_FALSE, glm::value_ptr(transform));
  glUniform1i(spriteProgram_.Uniform("picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  for (const Batch& b : batches) {
    if (b.vertices.empty()) continue;
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<GLint>(std::floor(b.clip.x)), static_cast<GLint>(std::floor(b.clip.y)),
                static_cast<GLsizei>(std::ceil(b.clip.width)), static_cast<GLsizei>(std::ceil(b.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glUniform1i(spriteProgram_.Uniform("glow"), b.glow ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(SpriteVertex)), b.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.vertices.size()));
  }
  glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) const {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window is opaque
  stbi_flip_vertically_on_write(1);
  const bool ok = stbi_write_png(file.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
  if (!ok) engine::Log::Error("cannot write the screenshot " + file.string());
  return ok;
}

}  // namespace backend
