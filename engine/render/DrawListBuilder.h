#pragma once
// Builds a frame's draw list from the loaded scenes, with no window: the main camera's lights,
// meshes, glows and text in space, then each canvas's images and texts in order, with the
// opacity of their canvas groups and the clip of the masks above them.

#include <string_view>
#include <vector>

#include "engine/render/DrawInputs.h"
#include "engine/render/DrawList.h"
#include "engine/render/InterfaceTree.h"

namespace engine {

class Image;
class Text;
class TextMesh;

class DrawListBuilder {
 public:
  // Raster size of the glyphs of text standing in space.
  static constexpr int TEXT_MESH_PIXELS = 48;

  // Fills the list for the screen's current size.
  void Build(DrawList& list);
  // Whether anything a build reads has changed since this was last asked (true at first): a list
  // built before then and kept is still the one a build would make.
  bool SceneChanged() { return inputs_.Changed(); }

 private:
  struct Clip {
    bool clipped = false;
    Rect rect;
  };

  void BuildView();
  void AddTextMesh(const TextMesh& label);
  void AddInterface();
  void AddImage(const Image& image, float alpha, const Clip& clip);
  void AddRadialFill(const Image& image, const Rect& r, DrawTextureKind kind, std::string_view picture, Vector4 color,
                     const Clip& clip);
  void AddText(const Text& text, float alpha, const Clip& clip);
  // The last batch when it has this texture and clip, else a new one.
  DrawBatch& BatchFor(std::vector<DrawBatch>& batches, DrawTextureKind kind, std::string_view picture, const Clip& clip);

  DrawInputs inputs_;
  InterfaceTree interface_;
  std::vector<float> alphas_;  // per node of the interface, this build's
  std::vector<Clip> clips_;
  DrawList* list_ = nullptr;
  Matrix4 cameraToWorld_{1};
};

}  // namespace engine
