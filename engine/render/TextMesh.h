#pragma once
// A line of text standing in space (a country's name on the globe).

#include <string>

#include "engine/Component.h"
#include "engine/EnabledList.h"
#include "engine/Math.h"
#include "engine/ui/TextLayoutCache.h"

namespace engine {

enum class TextMeshFacing {
  Forward,  // lies in its object's xy plane, read from in front (along the forward axis)
  Camera,   // turns to face the camera (a billboard), shown or hidden by the depth at its position
};

class TextMesh : public Component {
 public:
  std::string text;
  float characterSize = 1;  // world units per em
  Vector4 color{1, 1, 1, 1};
  std::string font;
  TextMeshFacing facing = TextMeshFacing::Forward;
  // Bounds of the em's height on screen in pixels (0: unbounded): a far label stays readable,
  // a near one does not fill the view.
  float minScreenPixels = 0;
  float maxScreenPixels = 0;
  // The owner's fade (the far side, the limb), times the colour's alpha.
  float alpha = 1;

  // The glyphs of the text for drawing, laid out again only when the text or font changes.
  const TextLayout& GlyphLayout(int pixelSize) const {
    return layoutCache_.Get(text, font, static_cast<float>(pixelSize), 0, 1);
  }

 protected:
  void OnEnable() override { EnabledList<TextMesh>::Add(this); }
  void OnDisable() override { EnabledList<TextMesh>::Remove(this); }

 private:
  mutable TextLayoutCache layoutCache_;
};

}  // namespace engine
