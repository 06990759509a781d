#pragma once
// The scene record of one country: its default name, highlight shape, flag and globe label.

#include <string>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/Sprite.h"

class CountryData : public engine::Component {
 public:
  // The default name of the country's catalogue record; the scene object carries the same name.
  const std::string& DefaultName() const { return defaultName; }
  void SetDefaultName(std::string name) { defaultName = std::move(name); }
  engine::SceneObject* CountryObject() const { return countryObject.Get(); }
  void SetCountryObject(engine::SceneObject* object) { countryObject = object; }
  const engine::SpriteRef& PreviewSprite() const { return previewSprite; }
  void SetPreviewSprite(engine::SpriteRef sprite) { previewSprite = std::move(sprite); }
  engine::SceneObject* CountryNameText() const { return countryNameText.Get(); }
  void SetCountryNameText(engine::SceneObject* label) { countryNameText = label; }

  std::string defaultName;
  engine::Ref<engine::SceneObject> countryObject;    // the highlight shape, shown while selected
  engine::SpriteRef previewSprite;                   // the flag; may be empty
  engine::Ref<engine::SceneObject> countryNameText;  // the label on the globe
};
