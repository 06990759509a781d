// The consent window's texts (Policy/EN.json) on arbitrary text: the window opens, and what it
// keeps of each text is within its bounds.

#include <algorithm>
#include <cstdlib>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzRun.h"
#include "services/DesktopTexts.h"
#include "services/consent/ConsentWindow.h"

namespace {

// Counts code points, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is skipped.
// "é" is C3 A9; C3 masks to C0 and counts, A9 masks to 80 and does not, so the result is 1.
std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// The window as the scene builds it, reduced to its texts; one for every input.
ConsentWindow& Window() {
  engine::SceneObject* holder = engine::SceneObject::Create("ConsentWindow");
  // The holder stays inactive until every field below is set, so that activating it finds the
  // window complete.
  holder->SetActive(false);
  auto* window = holder->AddComponent<ConsentWindow>();
  window->window = engine::SceneObject::Create("consent");
  window->acceptButton = engine::SceneObject::Create("accept")->AddComponent<engine::Button>();
  for (auto* label : {&window->title, &window->intro, &window->privacyHeading, &window->privacyText,
                      &window->termsHeading, &window->termsText, &window->acceptLabel})
    *label = engine::SceneObject::Create("text")->AddComponent<engine::Text>();
  holder->SetActive(true);
  return *window;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  // A static initializer runs once per process, and it stands before Window() so that the engine
  // is started before any scene object is made.
  static const bool started = (run.Start(), true);
  (void)started;
  static ConsentWindow& window = Window();
  run.WriteResource("Policy/EN.json", std::string_view(reinterpret_cast<const char*>(data), size));
  // The one window still shows the previous input, so it is closed first and then opened on the
  // file just written.
  window.Close();
  window.Open("EN");
  if (!window.IsOpen()) std::abort();
  for (const auto* label : {&window.privacyText, &window.termsText}) {
    const std::string& text = (*label)->text;
    if (Characters(text) > DesktopTexts::LONG_TEXT_CHARACTERS) std::abort();
    // Allows two line breaks for each paragraph kept.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) > 2 * DesktopTexts::MAX_PARAGRAPHS) std::abort();
  }
  for (const auto* label : {&window.title, &window.intro, &window.privacyHeading, &window.termsHeading, &window.acceptLabel})
    if (Characters((*label)->text) > DesktopTexts::SHORT_TEXT_CHARACTERS) std::abort();
  return 0;
}
