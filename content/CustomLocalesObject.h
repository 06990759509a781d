#pragma once
// Keeps its scene object visible only in some languages.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace LocalizeSpace {
class LanguageChangedArgs;
class Localizator;
}  // namespace LocalizeSpace

class CustomLocalesObject : public engine::Component {
 public:
  enum class Locale { EN = 0, RU = 1, DE = 2, FR = 3, IT = 4, ES = 5, CN = 6, JA = 7, KO = 8 };

  std::vector<Locale> showInLocales;

  // Active exactly when some entry, written as its language code, equals `locale`.
  void CheckLocale(const std::string& locale);
  void OnLanguageChanged(LocalizeSpace::Localizator& sender, const LocalizeSpace::LanguageChangedArgs& args);

 protected:
  void OnCreate() override;
};

const char* LocaleName(CustomLocalesObject::Locale locale);
