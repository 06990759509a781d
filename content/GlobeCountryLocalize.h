#pragma once
// Writes a country's name in the current language onto its label on the globe, at start and on
// every list the catalogue publishes.

#include <string>

#include "content/CountryData.h"
#include "engine/render/TextMesh.h"

class GlobeCountryLocalize : public engine::Component {
 public:
  static constexpr float CHINESE_FONT_SCALE = 2.2f;

  engine::Ref<engine::TextMesh> text;  // unset: the text mesh on the same object
  engine::Ref<CountryData> countryData;
  std::string chineseFont;  // a font family with the CJK ideographs; empty: none

  const CountryData* GetCountryData() const { return countryData.Get(); }
  void LocalizeCountryName();

 protected:
  void OnStart() override;

 private:
  bool chineseFontSet_ = false;
};

// Whether the text holds a character of the CJK Unified Ideographs block (U+4E00 to U+9FFF).
bool HasCjkIdeograph(const std::string& text);
