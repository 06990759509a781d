/*
 * Picks a label's text from the component's own list of names, once at start and again on each
 * language change.
 */
#include "content/WaterNameLocalize.h"

#include "engine/SceneObject.h"
#include "localization/Localizator.h"

std::string WaterNameLocalize::NameIn(const std::string& code) const {
  // Two passes let an exact match win even when the English entry stands earlier in the list.
  for (const auto& [language, name] : names)
    if (language == code) return name;
  for (const auto& [language, name] : names)
    if (language == "EN") return name;
  return {};
}

void WaterNameLocalize::OnStart() {
  if (!text) text = Owner().GetComponent<engine::TextMesh>();
  if (!text) return;
  auto* localizator = LocalizeSpace::Localizator::Instance();
  // The first name is written here, since the listener below handles only later changes.
  Show(localizator ? localizator->CurrentLanguage() : "EN");
  Listen(LocalizeSpace::Localizator::OnLanguageChanged(),
         [this](LocalizeSpace::Localizator&, const LocalizeSpace::LanguageChangedArgs& args) { Show(args.Language()); });
}

void WaterNameLocalize::Show(const std::string& code) {
  if (text) text->text = NameIn(code);
}
