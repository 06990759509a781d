#include "backend/sdl/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb/stb_image_resize.h>

#include <algorithm>

#include "engine/Log.h"

namespace backend {

// Each face is opened when its first glyph is drawn, so the faces of scripts never shown stay closed.
struct GlyphRasterizer::Impl {
  FT_Library ft = nullptr;
  std::vector<engine::FontFace> files;
  std::vector<FT_Face> faces;  // null until opened, or where a file cannot be opened
  std::vector<bool> tried;

  FT_Face Open(int i) {
    if (tried[i]) return faces[i];
    tried[i] = true;
    FT_Face face = nullptr;
    if (FT_New_Face(ft, files[i].file.c_str(), files[i].index, &face) != 0) {
      engine::Log::Warning("fonts: cannot open " + files[i].file);
      return nullptr;
    }
    if (!FT_IS_SCALABLE(face)) FT_Select_Size(face, 0);  // colour emoji come in one fixed size
    return faces[i] = face;
  }
};

GlyphRasterizer::GlyphRasterizer(const std::vector<engine::FontFace>& faces) : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->ft) != 0) {
    engine::Log::Error("fonts: FreeType cannot start; no text is drawn");
    return;
  }
  impl_->files = faces;
  impl_->faces.assign(faces.size(), nullptr);
  impl_->tried.assign(faces.size(), false);
}

GlyphRasterizer::~GlyphRasterizer() {
  for (FT_Face face : impl_->faces)
    if (face) FT_Done_Face(face);
  if (impl_->ft) FT_Done_FreeType(impl_->ft);
}

GlyphBitmap GlyphRasterizer::Rasterize(int faceIndex, std::uint32_t glyph, int pixelSize) const {
  GlyphBitmap out;
  if (faceIndex < 0 || faceIndex >= static_cast<int>(impl_->faces.size())) return out;
  const FT_Face face = impl_->Open(faceIndex);
  if (!face) return out;
  const bool scalable = FT_IS_SCALABLE(face);
  if (scalable) FT_Set_Pixel_Sizes(face, 0, pixelSize);
  const FT_Int32 flags = FT_LOAD_RENDER | (FT_HAS_COLOR(face) ? FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Glyph(face, glyph, flags) != 0) return out;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  out.color = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
  out.pixels.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* src = bitmap.buffer + y * bitmap.pitch;
      std::uint8_t* dst = &out.pixels[(static_cast<std::size_t>(y) * w + x) * 4];
      if (out.color) {
        dst[0] = src[x * 4 + 2];
        dst[1] = src[x * 4 + 1];
        dst[2] = src[x * 4 + 0];
        dst[3] = src[x * 4 + 3];
      } else {
        dst[0] = dst[1] = dst[2] = 255;
        dst[3] = src[x];
      }
    }
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.width = w;
  out.height = h;
  if (!scalable && w > 0 && h > 0) {
    // A fixed-size colour glyph is scaled to the wanted size.
    const float s = static_cast<float>(pixelSize) / static_cast<float>(face->size->metrics.y_ppem);
    const int sw = std::max(1, static_cast<int>(w * s)), sh = std::max(1, static_cast<int>(h * s));
    std::vector<std::uint8_t> scaled(static_cast<std::size_t>(sw) * sh * 4);
    stbir_resize_uint8(out.pixels.data(), w, h, 0, scaled.data(), sw, sh, 0, 4);
    out.pixels = std::move(scaled);
    out.width = sw;
    out.height = sh;
    out.left = static_cast<int>(out.left * s);
    out.top = static_cast<int>(out.top * s);
  }
  return out;
}

bool GlyphRasterizer::Find(char32_t character, int& face, std::uint32_t& glyph) const {
  for (int i = 0; i < static_cast<int>(impl_->faces.size()); ++i) {
    const FT_Face opened = impl_->Open(i);
    const FT_UInt index = opened ? FT_Get_Char_Index(opened, character) : 0;
    if (index == 0) continue;
    face = i;
    glyph = index;
    return true;
  }
  return false;
}

}  // namespace backend
