/*
 * Replaces the label's text once with its localized form, adjusts the letter case and destroys the
 * component. When the localizer is not ready at start, MakeLocalized runs later from its event
 * instead.
 */
#include "localization/LocalizeUIText.h"

#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/SceneManager.h"
#include "localization/XmlLocalizator.h"

namespace LocalizeSpace {

using XmlLocalizator = GameDev::Localizator::Localizator;

std::string LocalizeUIText::FormatText(const std::string& value, bool upper, bool firstToUpper) {
  const std::string culture = engine::Device::CultureName();
  std::string result = upper ? engine::Culture::ToUpper(value, culture) : value;
  if (firstToUpper && !result.empty()) {
    // Cutting by code points keeps a first letter of several UTF-8 bytes whole. With both flags
    // set, hELLO becomes HELLO, then hello, then Hello.
    const std::u32string codes = engine::DecodeUtf8(engine::Culture::ToLower(result, culture));
    result = engine::Culture::ToUpper(engine::EncodeUtf8(codes.substr(0, 1)), culture) + engine::EncodeUtf8(codes.substr(1));
  }
  return result;
}

void LocalizeUIText::OnCreate() { text = Owner().GetComponent<engine::Text>(); }

void LocalizeUIText::OnStart() {
  if (XmlLocalizator::IsInited()) return MakeLocalized();
  // Listening starts before Init, so an event raised during Init is not missed.
  Listen(XmlLocalizator::onInitedEvent(), [this] { MakeLocalized(); });
  subscribed = true;
  XmlLocalizator::Init();
}

void LocalizeUIText::MakeLocalized() {
  if (!XmlLocalizator::IsInited() || !text) return;
  text->text = XmlLocalizator::Localize(text->text);
  FormatText();
  engine::Destroy(*this);
}

void LocalizeUIText::FormatText() {
  if (text) text->text = FormatText(text->text, upperText, firstToUpper);
}

}  // namespace LocalizeSpace
