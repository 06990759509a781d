/*
 * Looks up a sentence and a layer name by key, joins them and writes the result to the text on the
 * same object.
 */
#include "content/TextPopupNewLayer.h"

#include "engine/SceneObject.h"
#include "localization/Localizator.h"

void TextPopupNewLayer::OnCreate() { text = Owner().GetComponent<engine::Text>(); }

void TextPopupNewLayer::OnStart() {
  LocalizeSpace::Localizator* localizator = LocalizeSpace::Localizator::Instance();
  if (!text || !localizator) return;
  std::string sentence = localizator->GetWord(keyLocalizeText);
  const std::string layer = localizator->GetWord(keyLocalizeLayer);
  // Only the first {0} is replaced; a sentence without one is shown unchanged.
  if (const std::size_t at = sentence.find("{0}"); at != std::string::npos) sentence.replace(at, 3, layer);
  text->text = sentence;
}
