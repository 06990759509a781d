#include "backend/sdl/GlyphAtlas.h"

#include <algorithm>
#include <vector>

namespace backend {

GlyphAtlas::GlyphAtlas() {
  glGenTextures(1, &texture_);
  StartAfresh(FIRST_SIZE);
  generation_ = 0;
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::StartAfresh(int size) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  if (size != size_) {
    // Cleared, so the gaps between glyphs that filtering reaches into stay transparent.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(size) * size * 4, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // One white pixel in the corner, so flat colour can share the atlas.
    const std::uint32_t white = 0xFFFFFFFF;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    size_ = size;
  }
  glyphs_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  ++generation_;
}

const AtlasGlyph& GlyphAtlas::Get(const GlyphRasterizer& glyphs, int face, std::uint32_t glyph, int pixelSize) {
  const auto key = std::make_tuple(face, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const GlyphBitmap bitmap = glyphs.Rasterize(face, glyph, pixelSize);
  if (penX_ + bitmap.width + 1 > size_) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + bitmap.height + 1 > size_) StartAfresh(std::min(size_ * 2, MAX_SIZE));
  AtlasGlyph placed;
  placed.width = bitmap.width;
  placed.height = bitmap.height;
  placed.left = bitmap.left;
  placed.top = bitmap.top;
  placed.color = bitmap.color;
  if (bitmap.width > 0 && bitmap.height > 0) {
    // Rows are stored top first; the quad's texture coordinates take that into account.
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    const float s = 1.0f / static_cast<float>(size_);
    placed.uv = {penX_ * s, penY_ * s, bitmap.width * s, bitmap.height * s};
    penX_ += bitmap.width + 1;
    rowHeight_ = std::max(rowHeight_, bitmap.height);
  }
  return glyphs_.emplace(key, placed).first->second;
}

}  // namespace backend
