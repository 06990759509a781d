#pragma once
// Pictures for interface images: a rectangle of a texture file, or a glyph of an icon font.

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Sprite {
  std::string name;
  std::string texturePath;  // an image file; empty for an icon
  Rect rect;                // pixels of the texture (for an icon: the glyph's box size)
  Vector4 border{0, 0, 0, 0};  // left, bottom, right, top: the parts a sliced image keeps unscaled
  std::string iconFont;     // font family of an icon glyph
  char32_t iconCodepoint = 0;

  bool IsIcon() const { return iconCodepoint != 0; }

  static std::shared_ptr<const Sprite> FromTexture(std::string name, std::string path, Rect rect);
  // A square icon drawn from a glyph of an icon font (e.g. "FontAwesome", U+F04C for pause).
  static std::shared_ptr<const Sprite> FromIcon(std::string name, std::string font, char32_t codepoint,
                                                float size = 64);
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
