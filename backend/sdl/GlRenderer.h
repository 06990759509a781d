#pragma once
// Draws the engine's draw list with OpenGL 3.3: the star field or the clear colour, lit meshes
// (the globe's day and night blend, line meshes), glows and text in space, then the interface's
// batches, each with its texture and clip. Glyphs are rasterized into the atlas on first use.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/GlShaders.h"
#include "backend/sdl/GlTextures.h"
#include "backend/sdl/GlyphAtlas.h"
#include "backend/sdl/GlyphRasterizer.h"
#include "engine/render/DrawList.h"
#include "engine/text/FontFace.h"

namespace backend {

class GlRenderer {
 public:
  explicit GlRenderer(std::filesystem::path assetsRoot);
  ~GlRenderer();

  // One frame: the pictures asked for ahead go to the GPU as they are decoded, and the list, when
  // there is one, is drawn (its glyphs from the faces); true when drawn. The first frame not drawn
  // once no picture is on its way warms the shader programs up (again when more pictures came).
  bool Render(const engine::DrawList* list, const std::vector<engine::FontFace>& faces,
              const std::vector<std::string>& picturesAhead);
  // The last drawn frame as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file) const;
  // True while pictures asked for ahead are on their way or the programs are not warmed up.
  bool Loading() const { return loading_; }
  // Meshes with a copy on the GPU (those drawn lately whose owners still hold them).
  std::size_t MeshesOnGpu() const { return meshes_.size(); }
  // The count of frames drawn when the programs were last warmed up; −1 until then.
  std::int64_t WarmedUpAt() const { return warmedUpAt_; }
  // Pictures decoded on the main thread when first drawn, because nobody asked for them ahead.
  std::size_t PicturesDecodedOnDemand() const { return textures_.DecodedOnDemand(); }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    GLenum mode = GL_TRIANGLES;
    std::uint64_t version = 0;
    std::weak_ptr<const engine::Mesh> source;
    std::uint64_t lastDrawn = 0;  // frame number
  };

  void Draw(const engine::DrawList& list);
  // Preloads and uploads the pictures asked for ahead; true when some are still on their way.
  bool LoadAhead(const std::vector<std::string>& paths);
  void WarmUp();
  void DrawStars(const engine::DrawList& list);
  void DrawMeshes(const engine::DrawList& list, const std::vector<engine::MeshDraw>& draws);
  using Placed = std::vector<std::vector<engine::DrawVertex>>;  // per batch: its glyphs' quads
  void DrawBatches(const std::vector<engine::DrawBatch>& batches, const Placed& placed,
                   const engine::Matrix4& transform);
  // Turns the text runs of every glyph batch into quads of the atlas.
  void PlaceGlyphs(const engine::DrawList& list);
  void PlaceRuns(const engine::DrawBatch& batch, std::vector<engine::DrawVertex>& out);
  GpuMesh& Upload(const std::shared_ptr<const engine::Mesh>& mesh);
  void EvictMeshes();

  std::unique_ptr<GlyphRasterizer> glyphs_;  // made with the first list's faces
  TextureCache textures_;
  GlyphAtlas atlas_;
  GlProgram spriteProgram_, meshProgram_, starProgram_;
  GLuint spriteVao_ = 0, spriteVbo_ = 0, starVao_ = 0, starVbo_ = 0;
  GLuint globeSampler_ = 0;
  GLsizei starCount_ = 0;
  std::map<const engine::Mesh*, GpuMesh> meshes_;
  Placed placedWorld_, placedInterface_;  // this frame's

  int drawnWidth_ = 1, drawnHeight_ = 1;  // of the last drawn list
  bool loading_ = false;                   // pictures coming or not yet warmed up
  std::uint64_t framesDrawn_ = 0;
  std::vector<std::string> preloaded_;  // the pictures asked for ahead, in order
  std::int64_t warmedUpAt_ = -1;
  std::size_t warmedUpWith_ = 0;  // pictures asked for ahead at the last warm-up
};

}  // namespace backend
