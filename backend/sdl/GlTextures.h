#pragma once
// Textures on the GPU: pictures loaded from files.

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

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

}  // namespace backend
