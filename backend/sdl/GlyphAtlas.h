#pragma once
// The texture that holds the rasterized glyphs, sized to what is shown: it starts small and
// doubles when a frame's glyphs no longer fit, up to a ceiling where it starts afresh instead.

#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "backend/sdl/GlyphRasterizer.h"
#include "engine/ui/Rect.h"

namespace backend {

struct AtlasGlyph {
  engine::Rect uv;      // in the atlas, 0..1
  int width = 0, height = 0, left = 0, top = 0;
  bool color = false;
};

class GlyphAtlas {
 public:
  // Side lengths in pixels: a first frame of labels and interface text fits in the first; it
  // doubles at most GROWTHS times.
  static constexpr int FIRST_SIZE = 512, GROWTHS = 2, MAX_SIZE = FIRST_SIZE << GROWTHS;
  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph at the pixel size, rasterized on first use. When the atlas is full it starts
  // afresh, twice as large while below the ceiling (the glyphs of later frames come back as they
  // are used).
  const AtlasGlyph& Get(const GlyphRasterizer& glyphs, int face, std::uint32_t glyph, int pixelSize);
  GLuint Texture() const { return texture_; }
  int Size() const { return size_; }
  // Changes each time the atlas starts afresh.
  int Generation() const { return generation_; }

 private:
  void StartAfresh(int size);

  GLuint texture_ = 0;
  int size_ = 0;
  std::map<std::tuple<int, std::uint32_t, int>, AtlasGlyph> glyphs_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  int generation_ = 0;
};

}  // namespace backend
