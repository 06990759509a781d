#include "panels/BuildingsRotation.h"

#include "engine/Time.h"

void BuildingsRotation::OnUpdate() {
  engine::Transform& transform = GetTransform();
  const float step = glm::radians(speed * engine::Time::FrameTime());
  transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(step, engine::Vector3(0, 0, 1)));
}
