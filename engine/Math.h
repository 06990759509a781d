#pragma once
// Vectors, rotations and the numeric helpers the system's algorithms are written with.
// Space is left-handed (x right, y up, z forward); Euler angles are degrees applied z, x, y.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// The rotation Ry · Rx · Rz for the given Euler angles in degrees.
Quaternion QuaternionFromEuler(const Vector3& degrees);
// Euler angles of a rotation, each in [0, 360).
Vector3 EulerFromQuaternion(const Quaternion& rotation);
// The rotation whose forward (z) axis is `forward` and whose up axis leans towards `up`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

// An angle brought into [0, 360).
float Normalize360(float degrees);
Vector3 Normalize360(const Vector3& degrees);

float Clamp(float value, float min, float max);
float Clamp01(float value);
// Linear interpolation with the factor clamped to [0, 1].
float Lerp(float a, float b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
// True when |a − b| is below max(1e-6 × max(|a|, |b|), 8 × the smallest positive float).
bool Approximately(float a, float b);

// A random float in [min, max] and a random integer in [min, max).
float RandomRange(float min, float max);
int RandomRange(int min, int max);

}  // namespace engine
