/*
 * Writes the word of one key into the object's label at start, when the key is set and at each
 * language event. Creation takes the object's Text, or its TextMesh when there is no Text; with
 * neither, the component disables itself and does not listen. LocalizeWord does each rewrite: it
 * gets the word from the Localizator, turns written line-break marks into real ones, applies the
 * letter case and updates the label.
 */
#include "localization/UILocalize.h"

#include <cctype>

#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "localization/Localizator.h"

namespace LocalizeSpace {
namespace {

std::string ReplaceNewlines(const std::string& word) {
  std::string result;
  result.reserve(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    // The bounds check lets a backslash at the very end through unchanged. The four characters
    // a\nb come out as three, and the n is skipped below.
    const bool escape = word[i] == '\\' && i + 1 < word.size() && word[i + 1] == 'n';
    result.push_back(escape ? '\n' : word[i]);
    i += escape ? 1 : 0;
  }
  return result;
}

std::string Capitalized(const std::string& word, UILocalize::Capitalization mode) {
  using C = UILocalize::Capitalization;
  const std::string culture = engine::Device::CultureName();
  switch (mode) {
    case C::None: return word;
    case C::ToUpperCase: return engine::Culture::ToUpper(word, culture);
    case C::ToLowerCase: return engine::Culture::ToLower(word, culture);
    case C::ToTitleCase: return engine::Culture::ToTitle(word);
    case C::ToSentenceCase: {
      // Returns early because taking the substring from index 1 of an empty string would throw.
      if (word.empty()) return word;
      const std::u32string codes = engine::DecodeUtf8(engine::Culture::ToLower(word, culture));
      return engine::Culture::ToUpper(engine::EncodeUtf8(codes.substr(0, 1)), culture) + engine::EncodeUtf8(codes.substr(1));
    }
  }
  return word;
}

}  // namespace

void UILocalize::GetTextComponent() {
  TextCanvas = Owner().GetComponent<engine::Text>();
  if (!TextCanvas) TextNoCanvas = Owner().GetComponent<engine::TextMesh>();
  isEnabled = TextCanvas || TextNoCanvas;
}

void UILocalize::InitDefaults() {
  DefaultFont = GetFont();
  DefaultSize = GetFontSize();
}

void UILocalize::OnCreate() {
  if (!TextCanvas && !TextNoCanvas) GetTextComponent();
  if (!isEnabled) {
    SetEnabled(false);
    engine::Log::Error("No Text component on object: " + Owner().Name());
    return;
  }
  Listen(Localizator::OnLanguageChanged(),
         [this](Localizator& sender, const LanguageChangedArgs& args) { HandleLanguageChanged(sender, args); });
}

void UILocalize::OnStart() { LocalizeWord(); }

void UILocalize::SetKey(const std::string& key) {
  if (!isEnabled) return;
  Key = key;
  LocalizeWord();
}

void UILocalize::HandleLanguageChanged(Localizator&, const LanguageChangedArgs&) {
  if (isEnabled) LocalizeWord();
}

void UILocalize::LocalizeWord() {
  Localizator* service = Localizator::Instance();
  if (!isEnabled || !service) return;
  // An unknown key is overwritten by the first loaded key, so Key itself changes and later
  // rewrites use the new one. With no keys loaded the label stays as it is.
  if (!service->HasKey(Key)) {
    const auto& keys = service->Keys();
    if (keys.empty()) return;
    Key = keys.front();
  }
  const std::string word = Capitalized(ReplaceNewlines(service->GetWord(Key)), Capitalize);
  if (!service->IsInited()) engine::Log::Error("Localizator is NOT ready!");
  if (TextCanvas) {
    // With LocalizeToString the word goes only to LocalizedString, while the font and size are
    // still applied to a Text label.
    if (!LocalizeToString) TextCanvas->text = word;
    LocalizedString = word;
    service->UpdateFontIfNeed(*TextCanvas);
    // The size is set from DefaultSize at every rewrite, so a lasting change of size has to be
    // made there and not only on the label.
    TextCanvas->fontSize = static_cast<float>(DefaultSize);
  }
  if (TextNoCanvas) {
    if (!LocalizeToString) TextNoCanvas->text = word;
    LocalizedString = word;
  }
}

std::string UILocalize::GetFont() const {
  if (!isEnabled) return "";
  if (TextCanvas) return TextCanvas->font;
  return TextNoCanvas ? TextNoCanvas->font : "";
}

int UILocalize::GetFontSize() const {
  if (!isEnabled) return -1;
  if (TextCanvas) return static_cast<int>(TextCanvas->fontSize);
  return TextNoCanvas ? static_cast<int>(TextNoCanvas->characterSize) : -1;
}

}  // namespace LocalizeSpace
