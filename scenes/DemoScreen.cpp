/*
 * Builds a self-contained demonstration scene: a textured globe with a camera, a light and a
 * label, and beside it a panel with one of each interface control. BuildDemo is the entry point;
 * it sets up the world and then calls BuildDemoScreen for the panel. The button, slider, check box
 * and search field all write to one status text, which therefore shows the latest change. Nothing
 * is handed back to the caller.
 */
#include "scenes/DemoScreen.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "mechanics/PropertySetter.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

using engine::SceneObject;


// The range is set before the value, so that 40 already lies inside it. The value is set without
// notification and before the subscription, which leaves the status at "Ready" until the user
// moves the slider.
engine::Slider* CreateSlider(SceneObject& parent, engine::Text& status) {
  engine::Slider* slider = ui::CreateSlider("Slider", parent, {0, 1}, {1, 1}, {24, -150}, {-24, -126});
  slider->SetRange(0, 100);
  slider->SetWholeNumbers(true);
  slider->SetValueWithoutNotify(40);
  // The callback lives in the slider but writes to another object, so it holds a reference it can
  // test rather than a plain pointer. The other controls do the same.
  engine::Ref<engine::Text> label(&status);
  // The slider keeps to whole numbers, so the cast loses nothing; it makes the text "Slider: 40"
  // instead of "Slider: 40.000000".
  slider->onValueChanged.Subscribe([label](float v) {
    if (label) label->text = "Slider: " + std::to_string(static_cast<int>(v));
  });
  return slider;
}

void CreateCheckbox(SceneObject& parent, engine::Text& status) {
  // A box of 32 by 32. The mark inside is inset by 6 on each side, which leaves 20 by 20.
  engine::RectTransform* rect = ui::CreateElement("Checkbox", parent, {0, 1}, {0, 1}, {24, -210}, {56, -178});
  ui::AddImage(rect->Owner(), ui::TRACK_COLOR);
  auto* toggle = rect->Owner().AddComponent<engine::Toggle>();
  engine::RectTransform* mark = ui::CreateElement("Checkmark", rect->Owner(), {0, 0}, {1, 1}, {6, 6}, {-6, -6});
  toggle->graphic = ui::AddImage(mark->Owner(), ui::ACCENT_COLOR);
  // Starts checked, again without touching the status text.
  toggle->SetIsOnWithoutNotify(true);
  // The caption is a sibling of the box rather than its child: the box ends at 56 and the caption
  // starts at 68 on the same row.
  engine::RectTransform* caption = ui::CreateElement("Caption", parent, {0, 1}, {1, 1}, {68, -210}, {-24, -178});
  ui::AddText(caption->Owner(), "Show country names", 18, engine::TextAnchor::MiddleLeft);
  engine::Ref<engine::Text> label(&status);
  toggle->onValueChanged.Subscribe([label](bool on) {
    if (label) label->text = on ? "Check box: on" : "Check box: off";
  });
}

void CreateInputField(SceneObject& parent, engine::Text& status) {
  engine::RectTransform* rect = ui::CreateElement("Search", parent, {0, 1}, {1, 1}, {24, -270}, {-24, -230});
  ui::AddImage(rect->Owner(), ui::TRACK_COLOR);
  auto* input = rect->Owner().AddComponent<engine::TextInput>();
  engine::RectTransform* icon = ui::CreateElement("Icon", rect->Owner(), {1, 0}, {1, 1}, {-36, 6}, {-8, -6});
  // The icon lies on top of the field, so it is kept from taking the presses meant for the field.
  ui::AddImage(icon->Owner(), {1, 1, 1, 0.7f}, ui::Icon(0xF002))->raycastTarget = false;
  // The typed text and the hint share one rectangle. Its right inset of 40 keeps both clear of the
  // icon, which starts 36 from the right edge.
  engine::RectTransform* text = ui::CreateElement("Text", rect->Owner(), {0, 0}, {1, 1}, {10, 0}, {-40, 0});
  input->textComponent = ui::AddText(text->Owner(), "", 18, engine::TextAnchor::MiddleLeft);
  engine::RectTransform* hint = ui::CreateElement("Placeholder", rect->Owner(), {0, 0}, {1, 1}, {10, 0}, {-40, 0});
  input->placeholder = ui::AddText(hint->Owner(), "Search countries…", 18, engine::TextAnchor::MiddleLeft,
                                   {1, 1, 1, 0.4f});
  engine::Ref<engine::Text> label(&status);
  input->onValueChanged.Subscribe([label](const std::string& t) {
    if (label) label->text = "Search: " + t;
  });
}

// Four parts work together here: the mask cuts off what leaves the view, the scroll rectangle
// moves the content, the layout group stacks the rows and the size fitter makes the content as
// tall as they need.
void CreateList(SceneObject& parent) {
  engine::RectTransform* view = ui::CreateElement("List", parent, {0, 0}, {1, 1}, {24, 24}, {-24, -290});
  ui::AddImage(view->Owner(), {0, 0, 0, 0.3f});
  view->Owner().AddComponent<engine::RectMask>();
  auto* scroll = view->Owner().AddComponent<engine::ScrollRect>();
  // Created with no height, which the fitter supplies: 22 rows of 32, 21 gaps of 4 and padding of
  // 6 at top and bottom make 800.
  engine::RectTransform* content = ui::CreateElement("Content", view->Owner(), {0, 1}, {1, 1}, {0, 0}, {0, 0});
  // With the pivot on the top edge the content grows downwards, so the first row stays at the top
  // of the view.
  content->pivot = {0.5f, 1};
  auto* layout = content->Owner().AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 4;
  layout->paddingLeft = layout->paddingRight = layout->paddingTop = layout->paddingBottom = 6;
  content->Owner().AddComponent<engine::ContentSizeFitter>();
  scroll->content = content;
  const char* countries[] = {"Argentina", "Australia", "Brazil", "Canada", "China", "Denmark", "Egypt", "France",
                             "Germany", "India", "Italy", "Japan", "Kenya", "Mexico", "Norway", "Peru",
                             "Poland", "Portugal", "Russia", "South Korea", "Spain", "Turkey"};
  for (const char* name : countries) {
    // Every row is created at the same place; the layout group spreads them out. The preferred
    // height below tells it how tall a row is, since the offsets here are only a starting point.
    engine::RectTransform* row = ui::CreateElement(name, content->Owner(), {0, 1}, {1, 1}, {0, -32}, {0, 0});
    ui::AddImage(row->Owner(), {1, 1, 1, 0.06f});
    row->Owner().AddComponent<engine::LayoutElement>()->preferredHeight = 32;
    engine::RectTransform* text = ui::CreateElement("Text", row->Owner(), {0, 0}, {1, 1}, {10, 0}, {-10, 0});
    ui::AddText(text->Owner(), name, 17, engine::TextAnchor::MiddleLeft);
  }
}

}  // namespace

void BuildDemoScreen() {
  engine::Canvas* canvas = ui::CreateCanvas("DemoCanvas", 0);
  // Anchored to the right edge over the full height: 440 wide, with a margin of 20 on the three
  // outer sides.
  engine::RectTransform* panel = ui::CreateElement("Panel", canvas->Owner(), {1, 0}, {1, 1}, {-460, 20}, {-20, -20});
  ui::AddImage(panel->Owner(), ui::PANEL_COLOR);
  SceneObject& p = panel->Owner();
  engine::RectTransform* title = ui::CreateElement("Title", p, {0, 1}, {1, 1}, {24, -56}, {-24, -16});
  ui::AddText(title->Owner(), "Terrella controls", 26, engine::TextAnchor::MiddleLeft);
  // Made before the controls, because each of them needs the status text to report to.
  engine::RectTransform* statusRect = ui::CreateElement("Status", p, {0, 1}, {1, 1}, {180, -110}, {-24, -70});
  engine::Text* status = ui::AddText(statusRect->Owner(), "Ready", 18, engine::TextAnchor::MiddleLeft, ui::ACCENT_COLOR);
  engine::Button* button = ui::CreateButton("Button", p, {0, 1}, {24, -110}, {164, -70}, "Press me");
  engine::Ref<engine::Text> label(status);
  // The count has to outlive this function. Shared ownership keeps it alive with the callback, and
  // copies of the callback go on counting together.
  auto clicks = std::make_shared<int>(0);
  button->onClick.Subscribe([label, clicks] {
    // Counted before the label is tested, so a press counts even when there is no label left to
    // show it.
    const int count = ++*clicks;
    if (label) label->text = "Button: pressed " + std::to_string(count) + (count == 1 ? " time" : " times");
  });
  CreateSlider(p, *status);
  CreateCheckbox(p, *status);
  CreateInputField(p, *status);
  CreateList(p);
  // The observable counters: each left press counts a "kill", each right press a "death", logged.
  auto stats = std::make_shared<ViewModel>();
  stats->Add(PropertySetter::killCountKey, TypeVariant::Integer);
  stats->Add(PropertySetter::deathCountKey, TypeVariant::Integer);
  // Both counters are added before the component receives them, and it holds them after the local
  // pointer is gone.
  SceneObject::Create("PropertySetter")->AddComponent<PropertySetter>()->targetStats = stats;
}

void BuildDemo() {
  // The camera hangs 330 behind the rig's origin, so turning the rig swings it around that point
  // while it keeps facing it. Changing the rig's angles alters the view without changing the
  // distance.
  SceneObject* rig = SceneObject::Create("CameraRig");
  rig->GetTransform().SetLocalEulerAngles({15, 20, 0});
  SceneObject* cameraObject = SceneObject::Create("Main Camera", &rig->GetTransform());
  cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
  cameraObject->GetTransform().SetLocalPosition({0, 0, -330});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->background = engine::CameraBackground::StarField;
  camera->clearColor = {0.01f, 0.01f, 0.03f, 1};

  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetLocalEulerAngles({20, 40, 0});
  sun->AddComponent<engine::Light>();

  SceneObject* earth = SceneObject::Create("Earth");
  // Moved off the centre, to the side away from the control panel.
  earth->GetTransform().SetLocalPosition({-60, 0, 0});
  auto* renderer = earth->AddComponent<engine::MeshRenderer>();
  renderer->mesh = engine::Mesh::Sphere(100, 96, 48);
  renderer->material = std::make_shared<engine::Material>();
  renderer->material->kind = engine::MaterialKind::Globe;
  renderer->material->texture = "world/earth_day.jpg";
  renderer->material->nightTexture = "world/earth_night.jpg";
  // The particles' limit of 118 is measured against the sphere's 100, so the two sizes need to
  // change together.
  earth->AddComponent<engine::ParticleEffect>()->maxParticleSize = 118;

  SceneObject* label = SceneObject::Create("Label", &earth->GetTransform());
  // The label is a child of the globe, so its place counts from the globe's centre: 104 puts it
  // just outside the surface at 100, on the camera's side. A smaller value than 100 would bury it.
  label->GetTransform().SetLocalPosition({0, 0, -104});
  auto* text = label->AddComponent<engine::TextMesh>();
  // Five scripts in one line, with right-to-left Arabic among them, put the text drawing through
  // mixed fonts and directions.
  text->text = "Terrella · Земля · 地球 · 지구 · الأرض";
  text->characterSize = 9;

  BuildDemoScreen();
}

}  // namespace scenes
