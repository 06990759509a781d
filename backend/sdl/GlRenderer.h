#pragma once
// Draws the engine's scene and interface with OpenGL 3.3: the main camera's view (star field
// or colour, lit meshes, the globe's day and night blend, glows, text standing in space), then
// the canvases in sort order (images plain, sliced or filled; text; clipping; group opacity),
// batched by texture. A frame whose draw list equals the last one is not drawn again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/GlShaders.h"
#include "backend/sdl/GlTextures.h"
#include "engine/Math.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Rect.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace backend {

// A corner of a textured quad; its depth is tested at the anchor (a billboard's own position).
struct SpriteVertex {
  float x, y, z, u, v, r, g, b, a;
  float anchorX, anchorY, anchorZ;
};

class GlRenderer {
 public:
  GlRenderer(std::filesystem::path assetsRoot, std::shared_ptr<FontLibrary> fonts);
  ~GlRenderer();

  // Builds this frame's draw list and draws it when it changed (or when forced); true when drawn.
  bool Render(bool force);
  // The last drawn frame as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file) const;
  std::uint64_t FramesDrawn() const { return framesDrawn_; }

 private:
  struct Batch {
    GLuint texture = 0;
    bool glow = false;
    bool clipped = false;
    engine::Rect clip;
    std::vector<SpriteVertex> vertices;
  };
  struct MeshDraw {
    std::shared_ptr<engine::Mesh> mesh;
    engine::Matrix4 model;
    engine::Material material;
    float depth;
  };
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    GLenum mode = GL_TRIANGLES;
    std::uint64_t version = 0;
    std::shared_ptr<engine::Mesh> keep;
  };

  void BuildScene();
  void BuildInterface();
  void WalkElement(engine::Transform& t, float alpha, bool clipped, engine::Rect clip);
  void AddImage(const engine::Image& image, float alpha, bool clipped, const engine::Rect& clip);
  void AddText(const engine::Text& text, float alpha, bool clipped, const engine::Rect& clip);
  void AddTextMeshes(std::vector<Batch>& out);
  void AddQuad(std::vector<Batch>& out, GLuint texture, bool clipped, const engine::Rect& clip, engine::Vector3 a,
               engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Rect uv, engine::Vector4 color,
               bool glow = false, const engine::Vector3* anchor = nullptr);
  std::uint64_t Hash() const;
  void Draw();
  void DrawStars();
  void DrawMeshes(const std::vector<MeshDraw>& draws);
  void DrawBatches(const std::vector<Batch>& batches, const engine::Matrix4& transform, bool depthTest);
  GpuMesh& Upload(const std::shared_ptr<engine::Mesh>& mesh);

  std::shared_ptr<FontLibrary> fonts_;
  TextureCache textures_;
  GlyphAtlas atlas_;
  GlProgram spriteProgram_, meshProgram_, starProgram_;
  GLuint spriteVao_ = 0, spriteVbo_ = 0, starVao_ = 0, starVbo_ = 0;
  GLsizei starCount_ = 0;
  std::map<const engine::Mesh*, GpuMesh> meshes_;

  // This frame's draw list.
  bool hasCamera_ = false;
  bool stars_ = false;
  engine::Vector4 clearColor_{0, 0, 0, 1};
  engine::Matrix4 view_{1}, projection_{1};
  engine::Vector3 cameraPosition_{0};
  std::vector<engine::Vector3> lightDirections_, lightColors_;
  float ambient_ = 0.15f;
  std::vector<MeshDraw> opaque_, transparent_;
  std::vector<Batch> worldBatches_;  // glows and text in space
  std::vector<Batch> uiBatches_;
  int width_ = 1, height_ = 1;

  std::uint64_t lastHash_ = 0;
  std::uint64_t framesDrawn_ = 0;
};

}  // namespace backend
