#pragma once
// Textures on the GPU: pictures loaded from files.

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "backend/sdl/PictureDecoder.h"

namespace backend {

struct GlTexture {
  GLuint id = 0;
  int width = 1, height = 1;
};

// Pictures are decoded to pixels, copied to the GPU and then let go: only the GPU's copy stays.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path assetsRoot) : root_(assetsRoot), decoder_(std::move(assetsRoot)) {}
  ~TextureCache();
  // The picture at the path under the assets folder; the white texture when it cannot be read.
  // A picture still being decoded ahead is waited for.
  const GlTexture& Get(const std::string& path);
  const GlTexture& White();
  // Starts decoding the pictures off the main thread, ahead of their first use.
  void Preload(const std::vector<std::string>& paths);
  // Copies pictures decoded ahead to the GPU, at least one if any is ready and no more than
  // about `bytes`; true when some are still on their way.
  bool UploadDecoded(std::size_t bytes);
  std::size_t DecodedOnDemand() const { return decodedOnDemand_; }

 private:
  GlTexture& Upload(const std::string& path, const DecodedPicture& picture);

  std::filesystem::path root_;
  PictureDecoder decoder_;
  std::size_t preloading_ = 0;  // requested ahead, not yet on the GPU
  std::size_t decodedOnDemand_ = 0;
  std::map<std::string, GlTexture> textures_;
  GlTexture white_;
};

}  // namespace backend
