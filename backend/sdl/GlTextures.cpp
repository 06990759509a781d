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

}  // namespace backend
