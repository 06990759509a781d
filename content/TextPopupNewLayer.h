#pragma once
// The sentence of the new-layer pop-up: a localized format with the localized layer name in {0}.
// Set once when it starts; a later change of language leaves it.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

class TextPopupNewLayer : public engine::Component {
 public:
  std::string keyLocalizeText = "New_section";
  std::string keyLocalizeLayer = "Animals";
  engine::Ref<engine::Text> text;

 protected:
  void OnCreate() override;
  void OnStart() override;
};
