#pragma once
// A perspective camera: what it sees, and the conversions between screen, viewport and world.
// Screen points are pixels from the lower-left corner; viewport points run 0..1 across the view.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

enum class CameraBackground { SolidColor, StarField };

class Camera : public Component {
 public:
  // The enabled camera on an object tagged "MainCamera", or null.
  static Camera* Main();
  static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  int depth = 0;           // cameras draw in increasing depth
  CameraBackground background = CameraBackground::SolidColor;
  Vector4 clearColor{0.02f, 0.02f, 0.06f, 1};

  float Aspect() const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // The ray from the near plane through the screen point.
  Ray ScreenPointToRay(const Vector3& screen) const;
  Ray ViewportPointToRay(const Vector3& viewport) const;
  // z of the result is the distance in front of the camera (negative behind it).
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;

  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;
};

}  // namespace engine
