#include "backend/sdl/GlTextures.h"

#include <stb/stb_image.h>

#include <vector>

#include "engine/Log.h"

namespace backend {

TextureCache::~TextureCache() {
  for (auto& [path, texture] : textures_) glDeleteTextures(1, &texture.id);
  if (white_.id) glDeleteTextures(1, &white_.id);
}

const GlTexture& TextureCache::White() {
  if (!white_.id) {
    const std::uint32_t pixel = 0xFFFFFFFF;
    glGenTextures(1, &white_.id);
    glBindTexture(GL_TEXTURE_2D, white_.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

const GlTexture& TextureCache::Get(const std::string& path) {
  if (path.empty()) return White();
  if (auto it = textures_.find(path); it != textures_.end()) return it->second.id ? it->second : White();
  GlTexture& texture = textures_[path];
  const std::filesystem::path file = root_ / path;
  int channels = 0;
  stbi_set_flip_vertically_on_load(1);  // rows from the bottom, as texture coordinates run
  unsigned char* pixels = stbi_load(file.c_str(), &texture.width, &texture.height, &channels, 4);
  stbi_set_flip_vertically_on_load(0);  // the setting is process-wide
  if (!pixels) {
    engine::Log::Error("renderer: cannot read the picture " + file.string());
    return White();
  }
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  stbi_image_free(pixels);
  return texture;
}

GlyphAtlas::GlyphAtlas() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(SIZE) * SIZE * 4, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SIZE, SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // One white pixel in the corner, so flat colour can share the atlas.
  const std::uint32_t white = 0xFFFFFFFF;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &white);
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

const AtlasGlyph& GlyphAtlas::Get(const GlyphRasterizer& glyphs, int face, std::uint32_t glyph, int pixelSize) {
  const auto key = std::make_tuple(face, glyph, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const GlyphBitmap bitmap = glyphs.Rasterize(face, glyph, pixelSize);
  if (penX_ + bitmap.width + 1 > SIZE) {
    penX_ = 1;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + bitmap.height + 1 > SIZE) {
    glyphs_.clear();
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    ++generation_;
  }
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
    const float s = 1.0f / SIZE;
    placed.uv = {penX_ * s, penY_ * s, bitmap.width * s, bitmap.height * s};
    penX_ += bitmap.width + 1;
    rowHeight_ = std::max(rowHeight_, bitmap.height);
  }
  return glyphs_.emplace(key, placed).first->second;
}

}  // namespace backend
