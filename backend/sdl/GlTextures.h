#pragma once
// Textures on the GPU: pictures loaded from files, and the atlas of rasterized glyphs.

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "backend/sdl/GlyphRasterizer.h"
#include "engine/ui/Rect.h"

namespace backend {

struct GlTexture {
  GLuint id = 0;
  int width = 1, height = 1;
};

class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}
  ~TextureCache();
  // The picture at the path under the assets folder; the white texture when it cannot be read.
  const GlTexture& Get(const std::string& path);
  const GlTexture& White();

 private:
  std::filesystem::path root_;
  std::map<std::string, GlTexture> textures_;
  GlTexture white_;
};

struct AtlasGlyph {
  engine::Rect uv;      // in the atlas, 0..1
  int width = 0, height = 0, left = 0, top = 0;
  bool color = false;
};

class GlyphAtlas {
 public:
  static constexpr int SIZE = 2048;
  GlyphAtlas();
  ~GlyphAtlas();
  // The glyph at the pixel size, rasterized on first use. When the atlas is full it starts
  // afresh (the glyphs of later frames come back as they are used).
  const AtlasGlyph& Get(const GlyphRasterizer& glyphs, int face, std::uint32_t glyph, int pixelSize);
  GLuint Texture() const { return texture_; }
  // Changes each time the atlas starts afresh.
  int Generation() const { return generation_; }

 private:
  GLuint texture_ = 0;
  std::map<std::tuple<int, std::uint32_t, int>, AtlasGlyph> glyphs_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  int generation_ = 0;
};

}  // namespace backend
