#pragma once
// Names the object a preview model inside the sights or animals panel shows.

#include <string>

#include "engine/Component.h"

class PreviewObjectData : public engine::Component {
 public:
  std::string name;  // the object's default name
  const std::string& Name() const { return name; }
};
