#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

// A label laid out letter by letter along an arc round its object, every letter turned to the
// centre (an ocean's name on the globe). Changes of the text rebuild the letters, changes of the
// arc move them, changes of the size rescale them.
class TextController_ : public engine::Component {
 public:
  // Makes one letter: an object with a 3D text mesh.
  std::function<engine::SceneObject*()> letterTemplate;
  engine::Ref<engine::SceneObject> centerSphere;
  std::string text;
  float widthText = 0;  // arc width, degrees
  float range = 2;      // arc radius, world units
  float sizeText = 0;
  float size_X = 1;
  bool shadow = false;

 protected:
  void OnUpdate() override;

 private:
  // Makes the letters (generate) or moves the existing ones to their places on the arc.
  void Place(bool generate);
  void Rescale();

  std::string text_;
  float widthText_ = 0, range_ = 2, sizeText_ = 0;
  bool shadow_ = false;
  std::u32string letters;
  int countLetter = 0;
};
