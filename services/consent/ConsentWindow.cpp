#include "services/consent/ConsentWindow.h"

#include <nlohmann/json.hpp>

#include "engine/PerRun.h"
#include "engine/SceneObject.h"
#include "services/DesktopTexts.h"

namespace {

struct Current {
  engine::Ref<ConsentWindow> window;
};

// Whether the texts say they read from right to left.
bool RightToLeft(const nlohmann::json& texts) {
  const auto found = texts.find("direction");
  return found != texts.end() && found->is_string() && *found == "rtl";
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
  const bool rightToLeft = RightToLeft(texts);
  const engine::TextAnchor side = rightToLeft ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft;
  auto set = [&](engine::Ref<engine::Text>& label, const std::string& text, bool aligned) {
    if (!label) return;
    label->text = text;
    if (aligned) label->alignment = side;
  };
  set(title, DesktopTexts::Text(texts, "title"), false);
  set(intro, DesktopTexts::Text(texts, "intro"), false);
  set(privacyHeading, DesktopTexts::Text(texts, "privacy_heading"), true);
  set(privacyText, DesktopTexts::Paragraphs(texts, "privacy"), true);
  set(termsHeading, DesktopTexts::Text(texts, "terms_heading"), true);
  set(termsText, DesktopTexts::Paragraphs(texts, "terms"), true);
  set(acceptLabel, DesktopTexts::Text(texts, "accept"), false);
  set(privacyLinkLabel, DesktopTexts::Text(texts, "privacy_link"), false);
  set(termsLinkLabel, DesktopTexts::Text(texts, "terms_link"), false);
  if (window) window->SetActive(true);
  if (scroll) scroll->SetVerticalNormalizedPosition(1);
}

void ConsentWindow::Close() {
  if (window) window->SetActive(false);
}
