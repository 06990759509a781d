#include "scenes/DesktopWindows.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/UiBuilder.h"
#include "services/analytics/LogEventRateUS.h"
#include "services/consent/AlphaPanelDynamic.h"
#include "services/consent/ConsentWindow.h"
#include "services/consent/PrivacyPolicyButton.h"
#include "services/consent/TOSPanelDynamic.h"
#include "services/consent/TermsOfUseButton.h"
#include "services/rateus/RateUsWindow.h"
#include "ui/FitInParent.h"

namespace scenes {
namespace {

constexpr int WINDOW_SORT_ORDER = 100;
constexpr int CONSENT_SORT_ORDER = 110;  // the consent window stays over everything
constexpr int QUESTION_SORT_ORDER = 120;  // but the grown-up question that guards its links
constexpr engine::Vector4 BACKDROP_COLOR{0, 0, 0, 0.55f};
constexpr engine::Vector4 HINT_COLOR{1, 0.75f, 0.45f, 1};

// A dimmed screen that takes every pointer, with a window in its middle, shrunk to a small screen.
engine::SceneObject& CreateModal(const char* name, engine::Vector2 size, int sortOrder = WINDOW_SORT_ORDER) {
  engine::Canvas* canvas = ui::CreateCanvas(name, sortOrder);
  ui::AddImage(ui::CreateFill("Backdrop", canvas->Owner())->Owner(), BACKDROP_COLOR);
  engine::RectTransform* window =
      ui::CreateElement("Window", canvas->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, -size / 2.0f, size / 2.0f);
  ui::AddImage(window->Owner(), ui::PANEL_COLOR);
  window->Owner().AddComponent<FitInParent>()->size = size;
  return canvas->Owner();
}

engine::Text* AddLabel(engine::SceneObject& window, const char* name, float top, float bottom, float size,
                       engine::Vector4 color = {1, 1, 1, 1}) {
  engine::RectTransform* rect = ui::CreateElement(name, window, {0, 1}, {1, 1}, {28, bottom}, {-28, top});
  return ui::AddText(rect->Owner(), "", size, engine::TextAnchor::UpperCenter, color);
}

engine::Text* Label(engine::Button& button) {
  return button.Owner().GetTransform().FindChild("Label")->Owner().GetComponent<engine::Text>();
}

// A text of the scrolled content at its preferred height.
engine::Text* AddParagraph(engine::SceneObject& content, const char* name, float size,
                           engine::Vector4 color = {1, 1, 1, 1}) {
  engine::RectTransform* rect = ui::CreateElement(name, content, {0, 1}, {1, 1}, {0, -40}, {0, 0});
  auto* text = ui::AddText(rect->Owner(), "", size, engine::TextAnchor::UpperLeft, color);
  text->lineSpacing = 1.15f;
  return text;
}

// Spans a bottom-row button between two fractions of its window's width.
void SetAnchors(engine::Button& button, float from, float to) {
  auto* rect = button.Owner().GetComponent<engine::RectTransform>();
  rect->anchorMin = {from, 0};
  rect->anchorMax = {to, 0};
}

// Eases in and out over [0, 1].
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void BuildConsentWindow() {
  engine::SceneObject& modal = CreateModal("ConsentCanvas", {780, 600}, CONSENT_SORT_ORDER);
  engine::SceneObject& window = modal.GetTransform().FindChild("Window")->Owner();
  engine::SceneObject* holder = engine::SceneObject::Create("ConsentWindow");
  holder->SetActive(false);
  auto* view = holder->AddComponent<ConsentWindow>();
  view->window = &modal;
  view->title = AddLabel(window, "Title", -22, -58, 26, ui::ACCENT_COLOR);
  // Room for the introduction on two lines, as it wraps in a narrow window.
  view->intro = AddLabel(window, "Intro", -62, -108, 17);

  engine::RectTransform* viewport = ui::CreateElement("Viewport", window, {0, 0}, {1, 1}, {28, 90}, {-28, -114});
  ui::AddImage(viewport->Owner(), {0, 0, 0, 0.25f});
  viewport->Owner().AddComponent<engine::RectMask>();
  auto* scroll = viewport->Owner().AddComponent<engine::ScrollRect>();
  engine::RectTransform* content = ui::CreateElement("Content", viewport->Owner(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
  content->pivot = {0.5f, 1};
  auto* layout = content->Owner().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->paddingLeft = layout->paddingRight = 16;
  layout->paddingTop = layout->paddingBottom = 14;
  content->Owner().AddComponent<engine::ContentSizeFitter>();
  scroll->content = content;
  view->scroll = scroll;
  view->privacyHeading = AddParagraph(content->Owner(), "PrivacyHeading", 20, ui::ACCENT_COLOR);
  view->privacyText = AddParagraph(content->Owner(), "PrivacyText", 16);
  view->termsHeading = AddParagraph(content->Owner(), "TermsHeading", 20, ui::ACCENT_COLOR);
  view->termsText = AddParagraph(content->Owner(), "TermsText", 16);

  // An arrow that slides the content down to the terms, and fades as the content is scrolled.
  engine::Button* more = ui::CreateIconButton("ReadOn", viewport->Owner(), {1, 0}, {-50, 8}, {-8, 50}, 0xF078);
  auto* moreGroup = more->Owner().AddComponent<engine::CanvasGroup>();
  auto* panel = viewport->Owner().AddComponent<TOSPanelDynamic>();
  panel->openTosButton = more;
  panel->tosButtonGroup = moreGroup;
  panel->contentRT = content;
  panel->viewportRT = viewport;
  panel->scrollRectTr = scroll;
  panel->curve = SmoothStep;
  auto* fade = more->Owner().AddComponent<AlphaPanelDynamic>();
  fade->isInverse = true;
  fade->targetCanvasGroup = moreGroup;
  fade->dynamicPanel = panel;

  // The three buttons share the row by thirds, so they stay inside a narrow window (labels wrap).
  engine::Button* privacy = ui::CreateButton("PrivacyPolicyLink", window, {0, 0}, {22, 22}, {-6, 66}, "");
  SetAnchors(*privacy, 0, 0.36f);
  privacy->Owner().AddComponent<PrivacyPolicyButton>();
  engine::Button* terms = ui::CreateButton("TermsOfUseLink", window, {0, 0}, {6, 22}, {-6, 66}, "");
  SetAnchors(*terms, 0.36f, 0.72f);
  terms->Owner().AddComponent<TermsOfUseButton>();
  engine::Button* accept = ui::CreateButton("Accept", window, {0, 0}, {6, 22}, {-22, 66}, "");
  SetAnchors(*accept, 0.72f, 1);
  accept->Owner().GetComponent<engine::Image>()->color = ui::ACCENT_COLOR;
  view->acceptButton = accept;
  view->acceptLabel = Label(*accept);
  view->privacyLinkLabel = Label(*privacy);
  view->termsLinkLabel = Label(*terms);
  for (engine::Text* label : {view->privacyLinkLabel.Get(), view->termsLinkLabel.Get()}) label->fontSize = 15;

  engine::DontDestroyOnLoad(modal);
  engine::DontDestroyOnLoad(*holder);
  modal.SetActive(false);
  holder->SetActive(true);
}

void BuildRateUsWindow() {
  engine::SceneObject& modal = CreateModal("RateUsCanvas", {600, 330}, QUESTION_SORT_ORDER);
  engine::SceneObject& window = modal.GetTransform().FindChild("Window")->Owner();
  engine::SceneObject* holder = engine::SceneObject::Create("RateUsWindow");
  holder->SetActive(false);
  auto* view = holder->AddComponent<RateUsWindow>();
  view->window = &modal;
  view->title = AddLabel(window, "Title", -24, -62, 26, ui::ACCENT_COLOR);
  view->body = AddLabel(window, "Body", -74, -130, 18);
  view->question = AddLabel(window, "Question", -146, -176, 20);
  engine::RectTransform* field = ui::CreateElement("Answer", window, {0.5f, 1}, {0.5f, 1}, {-80, -232}, {80, -188});
  ui::AddImage(field->Owner(), ui::TRACK_COLOR);
  auto* answer = field->Owner().AddComponent<engine::TextInput>();
  answer->characterLimit = 4;
  answer->textComponent = ui::AddText(ui::CreateFill("Text", field->Owner())->Owner(), "", 22);
  view->answer = answer;
  view->hint = AddLabel(window, "Hint", -238, -262, 16, HINT_COLOR);
  view->rateButton = ui::CreateButton("Rate", window, {0, 0}, {50, 18}, {-10, 62}, "");
  SetAnchors(*view->rateButton, 0, 0.5f);
  view->laterButton = ui::CreateButton("Later", window, {0, 0}, {10, 18}, {-50, 62}, "");
  SetAnchors(*view->laterButton, 0.5f, 1);
  view->rateLabel = Label(*view->rateButton);
  view->laterLabel = Label(*view->laterButton);
  auto* analytics = holder->AddComponent<Analytics::LogEventRateUS>();
  analytics->SendAnalytics = true;
  engine::Ref<Analytics::LogEventRateUS> shown(analytics);
  view->onShown.Subscribe([shown] {
    if (shown) shown->SendEventRateUS();
  });
  modal.SetActive(false);
  holder->SetActive(true);
}

}  // namespace scenes
