#include "content/CustomLocalesObject.h"

#include "engine/SceneObject.h"
#include "localization/Localizator.h"

const char* LocaleName(CustomLocalesObject::Locale locale) {
  static constexpr const char* NAMES[] = {"EN", "RU", "DE", "FR", "IT", "ES", "CN", "JA", "KO"};
  return NAMES[static_cast<int>(locale)];
}

void CustomLocalesObject::OnCreate() {
  Listen(LocalizeSpace::Localizator::OnLanguageChanged(),
         [this](LocalizeSpace::Localizator& sender, const LocalizeSpace::LanguageChangedArgs& args) {
           OnLanguageChanged(sender, args);
         });
  if (auto* localizator = LocalizeSpace::Localizator::Instance()) CheckLocale(localizator->CurrentLanguage());
}

void CustomLocalesObject::CheckLocale(const std::string& locale) {
  bool shown = false;
  for (Locale entry : showInLocales) shown = shown || locale == LocaleName(entry);
  Owner().SetActive(shown);
}

void CustomLocalesObject::OnLanguageChanged(LocalizeSpace::Localizator&, const LocalizeSpace::LanguageChangedArgs& args) {
  CheckLocale(args.Language());
}
