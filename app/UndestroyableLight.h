#pragma once

#include <map>
#include <string>

#include "engine/Component.h"

// Keeps one object per object name across scene loads: a scene loaded again brings no copy.
class UndestroyableLight : public engine::Component {
 public:
  // Object name → the kept component; made on first use.
  static std::map<std::string, engine::Ref<UndestroyableLight>>& Undestoyable();

 protected:
  void OnCreate() override;
};
