#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::FromTexture(std::string name, std::string path, Rect rect) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texturePath = std::move(path);
  sprite->rect = rect;
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::FromIcon(std::string name, std::string font, char32_t codepoint, float size) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->iconFont = std::move(font);
  sprite->iconCodepoint = codepoint;
  sprite->rect = {0, 0, size, size};
  return sprite;
}

}  // namespace engine
