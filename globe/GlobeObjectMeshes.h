#pragma once
// The low-poly shapes of the objects on the globe: the badge's pin, the simple famous
// shapes (towers, pyramids, a torii, …) and the aircraft and ships. Each stands on the xy plane
// and rises along +z (away from the globe), in units of about a badge's size; built once and
// shared.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

struct GlobeModelPart {
  std::shared_ptr<engine::Mesh> mesh;
  engine::Vector4 color{1, 1, 1, 1};
};

class GlobeObjectMeshes {
 public:
  static constexpr const char* MODELS[] = {"tower", "pyramid", "torii",  "arch",   "dome",  "mountain", "bridge",
                                           "statue", "falls", "wall", "temple", "palace", "sails"};

  // The parts of a simple shape by its name; none for an unknown name.
  static const std::vector<GlobeModelPart>& Model(const std::string& name);
  // A thin post from z = 0 to z = 1.
  static std::shared_ptr<engine::Mesh> Pin();
  // A dashed flat ring in the xy plane, outer radius 0.5, inner `inner`, seen from both sides.
  static std::shared_ptr<engine::Mesh> DashedRing(float inner);
  // An airliner flying along +y with its back towards +z.
  static const std::vector<GlobeModelPart>& Aircraft();
  // A satellite with its two sun panels along x.
  static const std::vector<GlobeModelPart>& Satellite();
  // A ship sailing along +y.
  static const std::vector<GlobeModelPart>& Ship();
};
