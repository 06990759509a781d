#pragma once
// Binds one label to one key of the key-to-word service and rewrites it at every language
// change, with an optional change of letter case.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "localization/KeyWord.h"

namespace LocalizeSpace {

class Localizator;

class UILocalize : public engine::Component {
 public:
  enum class Capitalization { None = 0, ToUpperCase = 1, ToLowerCase = 2, ToTitleCase = 3, ToSentenceCase = 4 };

  bool isEnabled = true;
  engine::Ref<engine::Text> TextCanvas;
  engine::Ref<engine::TextMesh> TextNoCanvas;
  std::string Key;
  Capitalization Capitalize = Capitalization::None;
  std::vector<LangBool> checkFont, checkSize;
  int DefaultSize = 14;
  std::string DefaultFont;
  std::string LocalizedString;
  bool LocalizeToString = false;

  // Sets the key and writes its word at once (when enabled).
  void SetKey(const std::string& key);
  void LocalizeWord();
  void HandleLanguageChanged(Localizator& sender, const LanguageChangedArgs& args);
  std::string GetFont() const;
  int GetFontSize() const;
  // Set-up: takes the label of the object, and copies its font and size as the defaults.
  void GetTextComponent();
  void InitDefaults();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
};

}  // namespace LocalizeSpace
