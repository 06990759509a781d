#include "scenes/UiBuilder.h"

#include "engine/SceneObject.h"

namespace scenes::ui {

using engine::SceneObject;
using engine::Vector2;

engine::Canvas* CreateCanvas(const std::string& name, int sortOrder) {
  SceneObject* object = SceneObject::Create(name);
  object->AddComponent<engine::RectTransform>();
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->sortOrder = sortOrder;
  return canvas;
}

engine::RectTransform* CreateElement(const std::string& name, SceneObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                                     Vector2 offsetMin, Vector2 offsetMax) {
  SceneObject* object = SceneObject::Create(name, &parent.GetTransform());
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->offsetMin = offsetMin;
  rect->offsetMax = offsetMax;
  return rect;
}

engine::RectTransform* CreateFill(const std::string& name, SceneObject& parent) {
  return CreateElement(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* AddImage(SceneObject& object, engine::Vector4 color, engine::SpriteRef sprite) {
  auto* image = object.AddComponent<engine::Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  return image;
}

engine::Text* AddText(SceneObject& object, const std::string& text, float fontSize, engine::TextAnchor alignment,
                      engine::Vector4 color) {
  auto* label = object.AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = alignment;
  label->color = color;
  return label;
}

engine::Button* CreateButton(const std::string& name, SceneObject& parent, Vector2 anchor, Vector2 offsetMin,
                             Vector2 offsetMax, const std::string& label) {
  engine::RectTransform* rect = CreateElement(name, parent, anchor, anchor, offsetMin, offsetMax);
  AddImage(rect->Owner(), {0.16f, 0.22f, 0.32f, 0.9f});
  auto* button = rect->Owner().AddComponent<engine::Button>();
  AddText(CreateFill("Label", rect->Owner())->Owner(), label, 18);
  return button;
}

}  // namespace scenes::ui
