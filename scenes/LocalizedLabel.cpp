#include "scenes/LocalizedLabel.h"

#include "localization/LanguageSwitcher.h"
#include "localization/LocalizeUITextWithArabicSupport.h"
#include "localization/UILocalize.h"
#include "scenes/UiBuilder.h"

namespace scenes::ui {
namespace {

// The same row, from the other side.
engine::TextAnchor Mirrored(engine::TextAnchor alignment) {
  using A = engine::TextAnchor;
  switch (alignment) {
    case A::UpperLeft: return A::UpperRight;
    case A::UpperRight: return A::UpperLeft;
    case A::MiddleLeft: return A::MiddleRight;
    case A::MiddleRight: return A::MiddleLeft;
    case A::LowerLeft: return A::LowerRight;
    case A::LowerRight: return A::LowerLeft;
    default: return alignment;
  }
}

}  // namespace

void AddLocalizedLabel(engine::SceneObject& object, const std::string& key, float fontSize,
                       engine::TextAnchor alignment, engine::Vector4 color) {
  engine::SceneObject& words = CreateFill("Words", object)->Owner();
  AddText(words, "", fontSize, alignment, color);
  auto* binding = words.AddComponent<LocalizeSpace::UILocalize>();
  binding->Key = key;
  binding->DefaultSize = static_cast<int>(fontSize);
  engine::SceneObject& arabic = CreateFill("ArabicWords", object)->Owner();
  AddText(arabic, "[" + key + "]", fontSize, Mirrored(alignment), color);
  arabic.AddComponent<LocalizeSpace::LocalizeUITextWithArabicSupport>();
  auto* switcher = object.AddComponent<LocalizeSpace::LanguageSwitcher>();
  switcher->languages = {engine::SystemLanguage::Arabic};
  switcher->objectsIfSeledted = {&arabic};
  switcher->objectIfUnselected = {&words};
}

}  // namespace scenes::ui
