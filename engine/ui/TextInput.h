#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace engine {

// A one-line text field. A press focuses it; while focused it takes typed text (input-method
// text included), Backspace, Delete, the arrows, Home and End, Control+A (the whole text, which
// what is typed or erased next replaces) and Control+Backspace (the word before the caret), and
// shows a caret where the next letter goes (the arrows move it across the screen, also in
// right-to-left text); Return or a press elsewhere ends the edit. onValueChanged is raised on
// every change of the text.
class TextInput : public Component, public PointerDownHandler, public SelectHandler {
 public:
  bool interactable = true;
  int characterLimit = 0;  // 0: no limit (in code points)
  Ref<Text> textComponent;  // shows the text
  Ref<Graphic> placeholder; // shown while the text is empty
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text);
  bool IsFocused() const { return focused_; }
  void Focus();
  void Blur();
  int CaretPosition() const { return caret_; }  // in code points
  // The caret's line, from the text's rectangle's left and bottom edges; null while not focused.
  const Image* Caret() const;
  // Text being composed by the input method, shown at the caret.
  const std::string& Composition() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Replace(std::u32string text, int caret);
  void Show();
  void PlaceCaret();

  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  bool selectedAll_ = false;
  Ref<Image> caretLine_;
};

}  // namespace engine
