#pragma once
// Shows its scene object's interface group only in English, or only in the other languages;
// decided once, when created.

#include "engine/Component.h"
#include "engine/ui/Canvas.h"

class USRegionObject : public engine::Component {
 public:
  enum class Type { USRegionObject = 0, AllRegionsObject = 1 };

  Type type = Type::USRegionObject;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::CanvasGroup> group_;
};
