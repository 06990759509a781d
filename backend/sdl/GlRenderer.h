#pragma once
// Draws the engine's draw list with OpenGL 3.3: the star field or the clear colour, lit meshes
// (the globe's day and night blend, line meshes), glows and text in space, then the interface's
// batches, each with its texture and clip. Glyphs are rasterized into the atlas on first use.
// A frame whose draw list equals the last drawn one is not drawn again, nor one where things in
// space only moved by less than a pixel on the screen since (a slow spin draws in pixel steps).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/sdl/GlShaders.h"
#include "backend/sdl/GlTextures.h"
#include "backend/sdl/GlyphAtlas.h"
#include "backend/sdl/GlyphRasterizer.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawListBuilder.h"

namespace backend {

class GlRenderer {
 public:
  explicit GlRenderer(std::filesystem::path assetsRoot);
  ~GlRenderer();

  // Builds this frame's draw list and draws it when it changed (or when forced); true when drawn.
  // Pictures asked for ahead go to the GPU as they are decoded; the first frame not drawn once
  // none is on its way warms the shader programs up (again when more pictures came since).
  bool Render(bool force);
  // The last drawn frame as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file) const;
  std::uint64_t FramesDrawn() const { return framesDrawn_; }
  // A list unchanged for this many frames is drawn as it is, even when it moved less than a
  // pixel or only changed colour since the last drawn one: the picture is then exact.
  static constexpr int SETTLE_FRAMES = 3;
  // True once the list has been unchanged for SETTLE_FRAMES frames (and so is drawn exactly) and
  // no pictures are on their way to the GPU.
  bool Settled() const { return unchangedFrames_ >= SETTLE_FRAMES && !loading_; }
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
    engine::Vector3 boundsCentre{0}, boundsHalf{0};  // the mesh's box
  };

  void Draw();
  // Preloads and uploads the pictures asked for ahead; true when some are still on their way.
  bool LoadAhead();
  void WarmUp();
  void DrawStars();
  void DrawMeshes(const std::vector<engine::MeshDraw>& draws);
  using Placed = std::vector<std::vector<engine::DrawVertex>>;  // per batch: its glyphs' quads
  void DrawBatches(const std::vector<engine::DrawBatch>& batches, const Placed& placed,
                   const engine::Matrix4& transform);
  // Turns the text runs of every glyph batch into quads of the atlas.
  void PlaceGlyphs();
  void PlaceRuns(const engine::DrawBatch& batch, std::vector<engine::DrawVertex>& out);
  GpuMesh& Upload(const std::shared_ptr<const engine::Mesh>& mesh);
  void EvictMeshes();
  // How this frame's list differs from the last drawn one.
  struct Change {
    float moved = 0;          // the most pixels anything moved; infinite for any other change
    bool recoloured = false;  // something only changed its colour
  };
  Change Compare() const;
  // Whether this frame's list (of the hash) is to be drawn: it settled, moved a pixel, or a
  // fade's step is due.
  bool Shows(std::uint64_t hash) const;
  // b's draws matched to a's (same mesh and material), or empty when they differ or when draws
  // that traded places overlap on the screen.
  std::vector<const engine::MeshDraw*> Paired(const std::vector<engine::MeshDraw>& a,
                                              const std::vector<engine::MeshDraw>& b,
                                              const engine::Matrix4& viewProjection) const;
  // The draw's box on the screen in clip units, none when it reaches behind the camera or is
  // not on the GPU.
  std::optional<engine::Rect> ScreenBox(const engine::MeshDraw& draw, const engine::Matrix4& viewProjection) const;

  engine::DrawListBuilder builder_;
  engine::DrawList list_, drawn_;
  GlyphRasterizer glyphs_;
  TextureCache textures_;
  GlyphAtlas atlas_;
  GlProgram spriteProgram_, meshProgram_, starProgram_;
  GLuint spriteVao_ = 0, spriteVbo_ = 0, starVao_ = 0, starVbo_ = 0;
  GLuint globeSampler_ = 0;
  GLsizei starCount_ = 0;
  std::map<const engine::Mesh*, GpuMesh> meshes_;
  Placed placedWorld_, placedInterface_;  // this frame's

  std::uint64_t lastHash_ = 0;       // of the last drawn list
  std::uint64_t lastBuiltHash_ = 0;  // of the last built one
  int unchangedFrames_ = 0;           // builds in a row equal to the one before
  bool loading_ = false;              // pictures coming or not yet warmed up
  std::uint64_t framesBuilt_ = 0, lastDrawnBuild_ = 0;
  std::uint64_t framesDrawn_ = 0;
  std::vector<std::string> preloaded_;  // the pictures asked for ahead, in order
  std::int64_t warmedUpAt_ = -1;
  std::size_t warmedUpWith_ = 0;  // pictures asked for ahead at the last warm-up
};

}  // namespace backend
