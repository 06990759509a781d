#pragma once
// Shows a chosen country's name in an interface text.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

class ChangeNameCountry : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  void ViewName(const std::string& name);
};
