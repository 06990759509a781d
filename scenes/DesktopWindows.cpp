#include "scenes/DesktopWindows.h"

#include "engine/SceneObject.h"
#include "engine/ui/TextInput.h"
#include "scenes/UiBuilder.h"
#include "services/analytics/LogEventRateUS.h"
#include "services/rateus/RateUsWindow.h"

namespace scenes {
namespace {

constexpr int WINDOW_SORT_ORDER = 100;
constexpr engine::Vector4 BACKDROP_COLOR{0, 0, 0, 0.55f};
constexpr engine::Vector4 HINT_COLOR{1, 0.75f, 0.45f, 1};

// A dimmed screen that takes every pointer, with a window in its middle.
engine::SceneObject& CreateModal(const char* name, engine::Vector2 size) {
  engine::Canvas* canvas = ui::CreateCanvas(name, WINDOW_SORT_ORDER);
  ui::AddImage(ui::CreateFill("Backdrop", canvas->Owner())->Owner(), BACKDROP_COLOR);
  engine::RectTransform* window =
      ui::CreateElement("Window", canvas->Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, -size / 2.0f, size / 2.0f);
  ui::AddImage(window->Owner(), ui::PANEL_COLOR);
  return canvas->Owner();
}

engine::Text* AddLabel(engine::SceneObject& window, const char* name, float top, float bottom, float size,
                       engine::Vector4 color = {1, 1, 1, 1}) {
  engine::RectTransform* rect = ui::CreateElement(name, window, {0, 1}, {1, 1}, {28, bottom}, {-28, top});
  return ui::AddText(rect->Owner(), "", size, engine::TextAnchor::UpperCenter, color);
}

}  // namespace

void BuildRateUsWindow() {
  engine::SceneObject& modal = CreateModal("RateUsCanvas", {600, 330});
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
  view->rateButton = ui::CreateButton("Rate", window, {0.5f, 0}, {-250, 18}, {-10, 62}, "");
  view->laterButton = ui::CreateButton("Later", window, {0.5f, 0}, {10, 18}, {250, 62}, "");
  view->rateLabel = view->rateButton->Owner().GetTransform().FindChild("Label")->Owner().GetComponent<engine::Text>();
  view->laterLabel = view->laterButton->Owner().GetTransform().FindChild("Label")->Owner().GetComponent<engine::Text>();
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
