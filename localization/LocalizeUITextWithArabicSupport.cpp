/*
 * Localizes a label once, as soon as the localizer is ready, and then destroys itself. On an
 * Arabic device the formatted text also goes to an ArabicText added to the same object; the
 * label's own text is set in either case.
 */
#include "localization/LocalizeUITextWithArabicSupport.h"

#include "engine/Device.h"
#include "engine/SceneManager.h"
#include "localization/ArabicText.h"
#include "localization/LocalizeUIText.h"
#include "localization/XmlLocalizator.h"

namespace LocalizeSpace {

using XmlLocalizator = GameDev::Localizator::Localizator;

void LocalizeUITextWithArabicSupport::OnCreate() { text = Owner().GetComponent<engine::Text>(); }

void LocalizeUITextWithArabicSupport::OnStart() {
  if (XmlLocalizator::IsInited()) return MakeLocalized();
  // The listener has to be in place before Init is called, or an event raised inside that call
  // would be lost.
  Listen(XmlLocalizator::onInitedEvent(), [this] { MakeLocalized(); });
  subscribed = true;
  XmlLocalizator::Init();
}

void LocalizeUITextWithArabicSupport::MakeLocalized() {
  if (XmlLocalizator::IsInited()) MakeLocalize();
}

void LocalizeUITextWithArabicSupport::MakeLocalize() {
  if (!text) return;
  const std::string localized = XmlLocalizator::Localize(text->text);
  if (engine::Device::Language() == engine::SystemLanguage::Arabic)
    Owner().AddComponent<ArabicText>()->Text = FormatText(localized);
  // Stored unformatted first, because the FormatText call that follows reads the label's text and
  // writes it back.
  text->text = localized;
  FormatText();
  engine::Destroy(*this);
}

std::string LocalizeUITextWithArabicSupport::FormatText(const std::string& value) const {
  return LocalizeUIText::FormatText(value, upperText, firstToUpper);
}

void LocalizeUITextWithArabicSupport::FormatText() {
  if (text) text->text = FormatText(text->text);
}

}  // namespace LocalizeSpace
