#include "engine/Camera.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/PerRun.h"
#include "engine/SceneManager.h"
#include "engine/SceneVersion.h"
#include "engine/Screen.h"

namespace engine {

namespace {

struct MainCamera {
  std::uint64_t structure = 0;  // the scene's structure it was found in
  Camera* camera = nullptr;
};

}  // namespace

Camera* Camera::Main() {
  MainCamera& main = PerRun<MainCamera>();
  if (main.structure == SceneVersion::Structure()) return main.camera;
  main.structure = SceneVersion::Structure();
  main.camera = nullptr;
  for (Component* c : AllComponents()) {
    auto* camera = dynamic_cast<Camera*>(c);
    if (camera && camera->IsAlive() && camera->IsActiveAndEnabled() && camera->Owner().CompareTag(MAIN_CAMERA_TAG)) {
      main.camera = camera;
      break;
    }
  }
  return main.camera;
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  return {s.x / static_cast<float>(Screen::Width()), s.y / static_cast<float>(Screen::Height()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const Vector3 local = glm::normalize(Vector3((2 * v.x - 1) * tanHalf * Aspect(), (2 * v.y - 1) * tanHalf, 1));
  const Transform& t = GetTransform();
  const Vector3 direction = glm::normalize(t.TransformDirection(local));
  const Vector3 origin = t.Position() + direction * (nearClip / local.z);
  return {origin, direction};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  if (std::abs(local.z) < 1e-9f) return {0.5f, 0.5f, 0};
  const float x = local.x / (local.z * tanHalf * Aspect());
  const float y = local.y / (local.z * tanHalf);
  return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

}  // namespace engine
