#pragma once
// Shows a logical (reading-order) Arabic text on the label of its object: shaped into joined
// letters and wrapped so that every visual line reads from right to left. Shaped again whenever
// the text, the label's size, font size or enabled state, the screen or the parent chain changes.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace LocalizeSpace {

class ArabicText : public engine::Component {
 public:
  ArabicText();

  std::string Text;
  bool ShowTashkeel = false;
  bool UseHinduNumbers = false;
  engine::Ref<engine::Text> txt;
  std::string OldText;
  float OldFontSize = 0;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Vector2 OldDeltaSize{0, 0};
  bool OldEnabled = false;
  std::vector<engine::Ref<engine::RectTransform>> OldRectTransformParents;
  engine::Vector2 OldScreenRect;

  void FixTextForUI();
  // The layout rectangles of every ancestor that has one, from the parent upwards.
  void GetRectTransformParents(std::vector<engine::Ref<engine::RectTransform>>& parents) const;
  bool CheckRectTransformParentsIfChanged() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace LocalizeSpace
