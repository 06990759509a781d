#pragma once
// The records the targeting components choose among.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace TargetingAcs {

struct Unit {
  virtual ~Unit() = default;
  int ElemNumber = 0;
  virtual void SetActive(bool status, int number) = 0;
};

struct AcsGO_Int : Unit {
  engine::Ref<engine::SceneObject> object;
  // Active exactly when the number is this one's, or for every number when it is -100.
  void SetActive(bool status, int number) override {
    if (object) object->SetActive(status && (number == -100 || number == ElemNumber));
  }
};

struct AcsGO_String {
  engine::Ref<engine::SceneObject> object;
  std::string element;
};

struct AcsToggleObject : Unit {
  engine::Ref<engine::Toggle> Toggle;
  std::vector<engine::Ref<engine::SceneObject>> ObjToActivate;
  void SetActive(bool status, int) override {
    for (auto& object : ObjToActivate)
      if (object) object->SetActive(status);
  }
};

struct AcsFont {
  int ElementNumber = 0;
  std::string Font;  // a family name; empty: the default face
};

}  // namespace TargetingAcs
