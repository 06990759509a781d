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
// Pictures decoded ahead go to the GPU in slices of about this size a frame.
constexpr std::size_t UPLOAD_BYTES_PER_FRAME = 8u << 20;

void Attribute(GLuint index, int size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlRenderer::GlRenderer(std::filesystem::path assetsRoot) : textures_(std::move(assetsRoot)) {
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

bool GlRenderer::Render(const engine::DrawList* list, const std::vector<engine::FontFace>& faces,
                        const std::vector<std::string>& picturesAhead) {
  const bool picturesComing = LoadAhead(picturesAhead);
  auto warmedUp = [this] { return warmedUpAt_ >= 0 && warmedUpWith_ == preloaded_.size(); };
  if (!list && framesDrawn_ > 0 && !picturesComing && !warmedUp()) WarmUp();
  loading_ = picturesComing || !warmedUp();
  if (!list) return false;
  if (!glyphs_) glyphs_ = std::make_unique<GlyphRasterizer>(faces);
  ++framesDrawn_;
  drawnWidth_ = list->width;
  drawnHeight_ = list->height;
  Draw(*list);
  EvictMeshes();
  return true;
}

bool GlRenderer::LoadAhead(const std::vector<std::string>& paths) {
  textures_.Preload(paths);
  preloaded_.insert(preloaded_.end(), paths.begin(), paths.end());
  return textures_.UploadDecoded(UPLOAD_BYTES_PER_FRAME);
}

void GlRenderer::WarmUp() {
  engine::DrawGlyph glyph;
  glyphs_->Find(U'A', glyph.face, glyph.glyph);
  const std::string picture = preloaded_.empty() ? "" : preloaded_[0];
  const std::string night = preloaded_.size() < 2 ? picture : preloaded_[1];
  // NOTE: drawn into the back buffer, which is not shown: the next drawn frame clears it first.
  Draw(WarmUpList(drawnWidth_, drawnHeight_, picture, night, glyph));
  warmedUpAt_ = static_cast<std::int64_t>(framesDrawn_);
  warmedUpWith_ = preloaded_.size();
}

// ---------------------------------------------------------------------------------------------
// Glyphs

void GlRenderer::PlaceGlyphs(const engine::DrawList& list) {
  // NOTE: an atlas that fills up starts afresh (grown, or at its ceiling), which moves the glyphs
  // placed before it; the frame's glyphs are then placed again in the fresh atlas.
  for (int attempt = 0; attempt < GlyphAtlas::GROWTHS + 2; ++attempt) {
    const int generation = atlas_.Generation();
    for (auto [batches, placed] : {std::pair{&list.world, &placedWorld_}, std::pair{&list.interface, &placedInterface_}}) {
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
      const AtlasGlyph& a = atlas_.Get(*glyphs_, g.face, g.glyph, run.pixelSize);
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

void GlRenderer::Draw(const engine::DrawList& list) {
  PlaceGlyphs(list);
  glViewport(0, 0, list.width, list.height);
  glDisable(GL_SCISSOR_TEST);
  const Vector4 clear = list.hasCamera ? list.clearColor : Vector4(0, 0, 0, 1);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (list.hasCamera) {
    if (list.stars) DrawStars(list);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawMeshes(list, list.opaque);
    glDepthMask(GL_FALSE);
    DrawMeshes(list, list.transparent);
    DrawBatches(list.world, placedWorld_, list.projection * list.view);
    glDepthMask(GL_TRUE);
  }
  glDisable(GL_DEPTH_TEST);
  const engine::Matrix4 screen =
      glm::ortho(0.0f, static_cast<float>(list.width), 0.0f, static_cast<float>(list.height), -1.0f, 1.0f);
  DrawBatches(list.interface, placedInterface_, screen);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::DrawStars(const engine::DrawList& list) {
  glDisable(GL_DEPTH_TEST);
#ifdef GL_PROGRAM_POINT_SIZE  // OpenGL ES (WebGL) always sizes points by the shader
  glEnable(GL_PROGRAM_POINT_SIZE);
#endif
  glUseProgram(starProgram_.id);
  // The sky stands still behind the globe: the user turns the Earth, not the heavens, and a
  // turning globe then redraws only as fast as its surface moves.
  const engine::Matrix4 sky = list.projection;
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

void GlRenderer::DrawMeshes(const engine::DrawList& list, const std::vector<MeshDraw>& draws) {
  if (draws.empty()) return;
  glUseProgram(meshProgram_.id);
  const engine::Matrix4 viewProjection = list.projection * list.view;
  glUniformMatrix4fv(meshProgram_.Uniform("viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  const auto lightCount = static_cast<GLsizei>(list.lights.size());
  glUniform1i(meshProgram_.Uniform("lightCount"), lightCount);
  if (lightCount > 0) {
    std::vector<Vector3> directions, colors;
    for (const engine::DrawLight& light : list.lights) {
      directions.push_back(light.direction);
      colors.push_back(light.color);
    }
    glUniform3fv(meshProgram_.Uniform("lightDirection"), lightCount, glm::value_ptr(directions[0]));
    glUniform3fv(meshProgram_.Uniform("lightColor"), lightCount, glm::value_ptr(colors[0]));
  }
  glUniform1f(meshProgram_.Uniform("ambient"), list.ambient);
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
  const int width = drawnWidth_, height = drawnHeight_;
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
