#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

std::mt19937& Random() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

Quaternion QuaternionFromEuler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 EulerFromQuaternion(const Quaternion& rotation) {
  // NOTE: glm matrices are column-major, m[column][row]; M = Ry · Rx · Rz has m(1,2) = −sin x.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX), y = 0, z = 0;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);  // gimbal lock: fold z into y
  }
  return Normalize360(glm::degrees(Vector3(x, y, z)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::length(forward) < 1e-6f) return Quaternion(1, 0, 0, 0);
  const Vector3 z = glm::normalize(forward);
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Normalize360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

Vector3 Normalize360(const Vector3& d) { return {Normalize360(d.x), Normalize360(d.y), Normalize360(d.z)}; }

float Clamp(float value, float min, float max) { return std::max(min, std::min(max, value)); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

float RandomRange(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Random());
}

int RandomRange(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Random());
}

}  // namespace engine
