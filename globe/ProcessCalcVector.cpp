#include "globe/ProcessCalcVector.h"

void ProcessCalcVector::CalcVector() {
  if (!earthCenter) return;
  const engine::Vector3 centre = earthCenter->GetTransform().Position();
  for (auto& object : objects) {
    if (!object) continue;
    engine::Transform& t = object->GetTransform();
    t.LookAt(centre);
    t.SetRotation(engine::LookRotation(t.Position() - centre));
  }
}
