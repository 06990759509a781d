#pragma once
// The 3D things a camera draws: meshes, lights and glows (text in space: TextMesh.h).

#include <memory>

#include "engine/Component.h"
#include "engine/EnabledList.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;

 protected:
  void OnEnable() override { EnabledList<MeshRenderer>::Add(this); }
  void OnDisable() override { EnabledList<MeshRenderer>::Remove(this); }
};

enum class LightType { Directional };

// Lights along its object's forward axis.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Vector4 color{1, 1, 1, 1};
  float intensity = 1;
  float ambient = 0.15f;  // light that reaches the sides it does not face

 protected:
  void OnEnable() override { EnabledList<Light>::Add(this); }
  void OnDisable() override { EnabledList<Light>::Remove(this); }
};

// A soft glow around its object (the globe's aura): a disc facing the camera whose radius
// follows the largest particle size.
class ParticleEffect : public Component {
 public:
  Vector4 color{0.4f, 0.7f, 1, 0.5f};
  float maxParticleSize = 1;
  // The radius of a solid body at the centre, which hides the glow's middle: it is not drawn.
  float hiddenRadius = 0;
  bool playing = true;

 protected:
  void OnEnable() override { EnabledList<ParticleEffect>::Add(this); }
  void OnDisable() override { EnabledList<ParticleEffect>::Remove(this); }
};

}  // namespace engine
