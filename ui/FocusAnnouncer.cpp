#include "ui/FocusAnnouncer.h"

#include <cmath>

#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/SceneObject.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ReadAloudButton.h"

namespace {

// The words of the texts under an object; icons (private-use characters) are no words.
std::string WordsUnder(const engine::Transform& at) {
  std::string words;
  if (const auto* text = at.Owner().GetComponent<engine::Text>(); text && at.Owner().ActiveInHierarchy()) {
    const std::u32string codes = engine::DecodeUtf8(text->text);
    const bool icon = !codes.empty() && codes.front() >= 0xE000 && codes.front() <= 0xF8FF;
    if (!icon && !text->text.empty()) words = text->text;
  }
  for (int i = 0; i < at.ChildCount(); ++i) {
    const std::string more = WordsUnder(at.GetChild(i));
    if (!more.empty()) words += (words.empty() ? "" : " ") + more;
  }
  return words;
}

}  // namespace

std::string FocusAnnouncer::SpokenName(const engine::Component& control) {
  const engine::Transform& at = control.GetTransform();
  std::string name = WordsUnder(at);
  if (name.empty() && at.Parent()) {
    const engine::Transform& parent = *at.Parent();
    for (int i = 1; i < parent.ChildCount(); ++i)
      if (&parent.GetChild(i) == &at) name = WordsUnder(parent.GetChild(i - 1));
  }
  if (const auto* slider = dynamic_cast<const engine::Slider*>(&control)) {
    const long long percent = std::lround(slider->NormalizedValue() * 100);
    if (!name.empty()) name += ' ';
    name += engine::Culture::FormatWholeNumber(percent, engine::Device::CultureName());
  }
  return name;
}

void FocusAnnouncer::OnCreate() {
  auto* focus = Owner().GetComponent<engine::KeyboardFocus>();
  if (!focus) return;
  Listen(focus->onFocusMoved, [](engine::Component& control) { ReadAloudButton::Announce(SpokenName(control)); });
}
