#include "globe/FarSideCulling.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"

void FarSideCulling::Add(engine::MeshRenderer& renderer, engine::Vector3 centre, float radius) {
  parts_.push_back({engine::Ref<engine::MeshRenderer>(&renderer), glm::normalize(centre), std::sin(radius)});
}

void FarSideCulling::Cull() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vector3 toCamera = glm::normalize(camera->GetTransform().Position() - globeCenter);
  // NOTE: a part is seen when some point of it is on the near hemisphere, the horizon of a
  // camera at any distance lying within it.
  for (const Part& part : parts_)
    if (part.renderer) {
      const engine::Vector3 centre = part.renderer->GetTransform().TransformDirection(part.centre);
      part.renderer->SetEnabled(glm::dot(centre, toCamera) > -part.sinRadius);
    }
}
