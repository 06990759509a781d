#pragma once
// What one frame draws, built from the scene without a window (DrawListBuilder) and turned into
// pixels by the backend: the camera's view (lights, opaque and transparent meshes, then glows
// and text in space tested against their depth), then the canvases' quads and text in order.
// Text comes as glyphs placed by the engine's layout; the backend only rasterizes them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Rect.h"

namespace engine {

struct DrawLight {
  Vector3 direction;
  Vector3 color;  // colour × intensity
};

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Matrix4 model{1};
  Material material;
  float depth = 0;  // distance of the object from the camera
};

enum class DrawTextureKind : std::uint8_t {
  White,    // flat colour
  Picture,  // a picture file under the assets folder
  Glyphs,   // the backend's glyph atlas (the batch holds text runs)
  Glow,     // a soft ring, no texture
};

struct DrawTexture {
  DrawTextureKind kind = DrawTextureKind::White;
  std::string picture;
  bool operator==(const DrawTexture&) const = default;
};

// A triangle corner. The texture coordinate is `uv` plus `uvPixels` in pixels of the picture
// (sprite rectangles are in pixels; the backend knows the picture's size). Depth is tested at
// `depthAnchor`, which is the corner itself except for labels facing the camera.
struct DrawVertex {
  Vector3 position{0};
  Vector2 uv{0};
  Vector2 uvPixels{0};
  Vector4 color{1};
  Vector3 depthAnchor{0};
  bool operator==(const DrawVertex&) const = default;
};

struct DrawGlyph {
  int face = 0;
  std::uint32_t glyph = 0;
  Vector2 pen{0};  // run pixels: the glyph's origin, or its box's centre when the run is centred
  bool operator==(const DrawGlyph&) const = default;
};

// Glyphs of one size and colour. A glyph at run point (x, y) lands at origin + right·x + up·y.
struct TextRun {
  int pixelSize = 0;
  Vector4 color{1};  // emoji keep their own colours and take only the alpha
  Vector3 origin{0};
  Vector3 right{1, 0, 0};
  Vector3 up{0, 1, 0};
  bool centred = false;   // glyph boxes centred on their pens (icons in their rectangles)
  bool anchored = false;  // the whole run is depth-tested at `depthAnchor`
  Vector3 depthAnchor{0};
  std::vector<DrawGlyph> glyphs;
  bool operator==(const TextRun&) const = default;
};

// One draw call: triangles (or, for glyphs, text runs) sharing a texture and a clip.
struct DrawBatch {
  DrawTexture texture;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped
  std::vector<DrawVertex> vertices;
  std::vector<TextRun> runs;
  bool operator==(const DrawBatch&) const = default;
};

struct DrawList {
  int width = 1, height = 1;
  bool hasCamera = false;
  bool stars = false;
  Vector4 clearColor{0, 0, 0, 1};
  Matrix4 view{1}, projection{1};
  Vector3 cameraPosition{0};
  std::vector<DrawLight> lights;
  float ambient = 1;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;  // far to near
  std::vector<DrawBatch> world;       // glows and text in space
  std::vector<DrawBatch> interface;   // canvases, in drawing order

  // Empties the list; its batches, runs and draws keep their buffers for the next frame's.
  void Clear();
  // Appends to `batches` (world or interface) an empty batch, a run to the batch, a draw to
  // `draws` (opaque or transparent), each on the buffers of one cleared before.
  DrawBatch& AddBatch(std::vector<DrawBatch>& batches, DrawTextureKind kind, std::string_view picture, bool clipped,
                      const Rect& clip);
  TextRun& AddRun(DrawBatch& batch);
  MeshDraw& AddDraw(std::vector<MeshDraw>& draws);
  // Equal for two lists that draw the same picture (an idle frame is not drawn again).
  std::uint64_t Hash() const;

 private:
  // Cleared, the next to reuse last.
  std::vector<DrawBatch> spareBatches_;
  std::vector<TextRun> spareRuns_;
  std::vector<MeshDraw> spareDraws_;
};

}  // namespace engine
