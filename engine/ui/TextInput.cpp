#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/Bidi.h"
#include "engine/Culture.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void TextInput::SetText(const std::string& text) {
  std::u32string codes = DecodeUtf8(text);
  const int caret = static_cast<int>(codes.size());
  Replace(std::move(codes), caret);
}

void TextInput::Replace(std::u32string text, int caret) {
  if (characterLimit > 0 && static_cast<int>(text.size()) > characterLimit) text.resize(characterLimit);
  caret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
  std::string next = EncodeUtf8(text);
  const bool changed = next != text_;
  text_ = std::move(next);
  Show();
  if (changed) onValueChanged.Raise(text_);
}

void TextInput::Show() {
  if (textComponent) textComponent->text = Bidi::ForDisplay(text_);
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

void TextInput::Focus() {
  if (focused_ || !interactable || !CanvasGroup::IsInteractable(Owner())) return;
  focused_ = true;
  caret_ = static_cast<int>(DecodeUtf8(text_).size());
  if (EventSystem::Selected() != &Owner()) EventSystem::SetSelected(&Owner());
}

void TextInput::Blur() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Raise(text_);
  if (EventSystem::Selected() == &Owner()) EventSystem::SetSelected(nullptr);
}

const std::string& TextInput::Composition() const {
  static const std::string none;
  return focused_ ? Input::CompositionText() : none;
}

void TextInput::OnPointerDown(const PointerEventData&) { Focus(); }
void TextInput::OnSelect() { Focus(); }
void TextInput::OnDeselect() { Blur(); }
void TextInput::OnDisable() { Blur(); }

void TextInput::OnUpdate() {
  if (!focused_) return;
  std::u32string codes = DecodeUtf8(text_);
  int caret = std::min(caret_, static_cast<int>(codes.size()));
  const std::u32string typed = DecodeUtf8(Input::TextEntered());
  if (!typed.empty()) {
    codes.insert(codes.begin() + caret, typed.begin(), typed.end());
    caret += static_cast<int>(typed.size());
  }
  if (Input::KeyWentDown(Key::Backspace) && caret > 0) codes.erase(codes.begin() + --caret);
  if (Input::KeyWentDown(Key::Delete) && caret < static_cast<int>(codes.size())) codes.erase(codes.begin() + caret);
  if (Input::KeyWentDown(Key::Left)) caret = std::max(0, caret - 1);
  if (Input::KeyWentDown(Key::Right)) caret = std::min(static_cast<int>(codes.size()), caret + 1);
  if (Input::KeyWentDown(Key::Home)) caret = 0;
  if (Input::KeyWentDown(Key::End)) caret = static_cast<int>(codes.size());
  Replace(std::move(codes), caret);
  if (Input::KeyWentDown(Key::Return)) Blur();
}

}  // namespace engine
