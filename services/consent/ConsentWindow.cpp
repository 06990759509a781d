#include "services/consent/ConsentWindow.h"

#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "services/DesktopTexts.h"

namespace {

struct Current {
  engine::Ref<ConsentWindow> window;
};

// The paragraphs of a text, one blank line between them.
std::string Paragraphs(const nlohmann::json& texts, const char* key) {
  std::string joined;
  const auto found = texts.find(key);
  if (found == texts.end() || !found->is_array()) return DesktopTexts::Text(texts, key);
  for (const auto& paragraph : *found)
    if (paragraph.is_string()) joined += (joined.empty() ? "" : "\n\n") + paragraph.get<std::string>();
  return joined;
}

}  // namespace

ConsentWindow* ConsentWindow::Current() { return engine::PerRun<::Current>().window.Get(); }

void ConsentWindow::OnCreate() {
  engine::PerRun<::Current>().window = this;
  if (acceptButton) acceptClicks_ = acceptButton->onClick.Connect([this] {
    if (IsOpen()) onAccept.Raise();
  });
}

bool ConsentWindow::IsOpen() const { return window && window->ActiveSelf(); }

void ConsentWindow::Open(const std::string& languageCode) {
  const nlohmann::json texts = DesktopTexts::Load(TEXTS_FOLDER, languageCode);
  const bool rightToLeft = texts.value("direction", "ltr") == "rtl";
  const engine::TextAnchor side = rightToLeft ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
  auto set = [&](engine::Ref<engine::Text>& label, const std::string& text, bool aligned) {
    if (!label) return;
    label->text = text;
    if (aligned) label->alignment = side;
  };
  set(title, DesktopTexts::Text(texts, "title"), false);
  set(intro, DesktopTexts::Text(texts, "intro"), false);
  set(privacyHeading, DesktopTexts::Text(texts, "privacy_heading"), true);
  set(privacyText, Paragraphs(texts, "privacy"), true);
  set(termsHeading, DesktopTexts::Text(texts, "terms_heading"), true);
  set(termsText, Paragraphs(texts, "terms"), true);
  set(acceptLabel, DesktopTexts::Text(texts, "accept"), false);
  set(privacyLinkLabel, DesktopTexts::Text(texts, "privacy_link"), false);
  set(termsLinkLabel, DesktopTexts::Text(texts, "terms_link"), false);
  if (window) window->SetActive(true);
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void ConsentWindow::Close() {
  if (window) window->SetActive(false);
}
