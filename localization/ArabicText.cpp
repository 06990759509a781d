#include "localization/ArabicText.h"

#include "engine/Bidi.h"
#include "engine/Culture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace LocalizeSpace {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

// The words (split and joined at single blanks) in the opposite order.
std::string ReverseWords(const std::string& text) {
  const std::vector<std::string> words = Split(text, ' ');
  std::string result;
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    if (it != words.rbegin()) result += ' ';
    result += *it;
  }
  return result;
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The code points [from, to) of a UTF-8 text.
std::string Slice(const std::u32string& codes, int from, int to) {
  return engine::EncodeUtf8(codes.substr(from, to - from));
}

// The layout's line starts, kept only while they rise from the first character, so that no
// character is lost whatever the layout reports.
std::vector<int> LineStarts(const std::vector<int>& reported, int length) {
  std::vector<int> starts{0};
  for (std::size_t i = 1; i < reported.size(); ++i)
    if (reported[i] > starts.back() && reported[i] < length) starts.push_back(reported[i]);
  return starts;
}

engine::Vector2 ScreenSize() {
  return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

}  // namespace

ArabicText::ArabicText() : OldScreenRect(ScreenSize()) {}

void ArabicText::OnCreate() { GetRectTransformParents(OldRectTransformParents); }

void ArabicText::OnStart() {
  txt = Owner().GetComponent<engine::Text>();
  rectTransform = Owner().GetComponent<engine::RectTransform>();
}

void ArabicText::OnUpdate() {
  if (!txt) return;
  const engine::Vector2 size = rectTransform ? rectTransform->SizeDelta() : engine::Vector2{0, 0};
  const bool enabled = txt->IsEnabled();
  if (OldText == Text && OldFontSize == txt->fontSize && OldDeltaSize == size && OldEnabled == enabled &&
      OldScreenRect == ScreenSize() && !CheckRectTransformParentsIfChanged())
    return;
  FixTextForUI();
  OldText = Text;
  OldFontSize = txt->fontSize;
  OldDeltaSize = size;
  OldEnabled = enabled;
  OldScreenRect = ScreenSize();
  GetRectTransformParents(OldRectTransformParents);
}

void ArabicText::FixTextForUI() {
  if (!txt) return;
  if (Text.empty()) {
    txt->text.clear();
    return;
  }
  const std::string shaped = engine::Bidi::ShapeArabic(Text, ShowTashkeel, UseHinduNumbers);
  txt->text.clear();
  std::string result;
  for (const std::string& paragraph : Split(shaped, '\n')) {
    // The words in reading order let the left-to-right layout choose the breaks; each line's
    // words are then put back in display order.
    txt->text = ReverseWords(paragraph);
    const std::u32string codes = engine::DecodeUtf8(txt->text);
    const std::vector<int> starts = LineStarts(txt->LineStartIndices(), static_cast<int>(codes.size()));
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const int end = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(codes.size());
      result += engine::Bidi::MarkVisual(Trim(ReverseWords(Slice(codes, starts[i], end)))) + "\n";
    }
  }
  while (!result.empty() && result.back() == '\n') result.pop_back();
  txt->text = result;
}

void ArabicText::GetRectTransformParents(std::vector<engine::Ref<engine::RectTransform>>& parents) const {
  parents.clear();
  for (engine::Transform* t = GetTransform().Parent(); t; t = t->Parent())
    if (auto* rect = t->Owner().GetComponent<engine::RectTransform>()) parents.emplace_back(rect);
}

bool ArabicText::CheckRectTransformParentsIfChanged() const {
  std::vector<engine::Ref<engine::RectTransform>> now;
  GetRectTransformParents(now);
  if (now.size() != OldRectTransformParents.size()) return true;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i].Get() != OldRectTransformParents[i].Get()) return true;
  return false;
}

}  // namespace LocalizeSpace
