// The consent window's texts (Policy/EN.json) on arbitrary text: the window opens, and what it
// keeps of each text is within its bounds.

#include <cstdlib>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzRun.h"
#include "services/DesktopTexts.h"
#include "services/consent/ConsentWindow.h"

namespace {

std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static const bool started = (run.Start(), true);
  (void)started;
  run.WriteResource("Policy/EN.json", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::SceneObject* root = engine::SceneObject::Create("consent");
  engine::SceneObject* holder = engine::SceneObject::Create("ConsentWindow");
  holder->SetActive(false);
  auto* window = holder->AddComponent<ConsentWindow>();
  window->window = root;
  window->acceptButton = engine::SceneObject::Create("accept")->AddComponent<engine::Button>();
  engine::Ref<engine::Text>* labels[] = {&window->title, &window->intro, &window->privacyText, &window->termsText,
                                         &window->acceptLabel};
  for (auto* label : labels) *label = engine::SceneObject::Create("text")->AddComponent<engine::Text>();
  holder->SetActive(true);
  window->Open("EN");
  if (!window->IsOpen()) std::abort();
  for (auto* label : labels)
    if (Characters((*label)->text) > DesktopTexts::LONG_TEXT_CHARACTERS) std::abort();
  for (auto* label : {&window->title, &window->intro, &window->acceptLabel})
    if (Characters((*label)->text) > DesktopTexts::SHORT_TEXT_CHARACTERS) std::abort();
  engine::DestroyImmediate(*root);
  engine::DestroyImmediate(*holder);
  for (auto* label : labels)
    if (*label) engine::DestroyImmediate((*label)->Owner());
  return 0;
}
