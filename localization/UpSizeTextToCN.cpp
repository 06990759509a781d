/*
 * Adds plusSizeFont to the label's size at start when the device's language is one of the three
 * Chinese values.
 */
#include "localization/UpSizeTextToCN.h"

#include "engine/Device.h"
#include "localization/UILocalize.h"

namespace LocalizeSpace {

void UpSizeTextToCN::OnStart() {
  text = Owner().GetComponent<engine::Text>();
  uILocalize = Owner().GetComponent<UILocalize>();
  using L = engine::SystemLanguage;
  const L language = engine::Device::Language();
  if (language != L::Chinese && language != L::ChineseSimplified && language != L::ChineseTraditional) return;
  // Raised as well because UILocalize sets the label's size from it at each rewrite.
  if (uILocalize) uILocalize->DefaultSize += plusSizeFont;
  if (text) text->fontSize += static_cast<float>(plusSizeFont);
}

}  // namespace LocalizeSpace
