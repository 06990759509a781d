#include "engine/ui/Text.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TextLayout Text::Layout() const {
  const RectTransform* rect = Rect();
  const float width = wrap && rect ? rect->LocalRect().width : 0;
  return TextMeasurer::Current().Layout({text, font, fontSize, width, lineSpacing});
}

float Text::PreferredWidth() const { return TextMeasurer::Current().Layout({text, font, fontSize, 0, lineSpacing}).size.x; }

float Text::PreferredHeight() const { return Layout().size.y; }

}  // namespace engine
