#include "scenes/GlobeTips.h"

#include <charconv>

#include "config/targeting/AcsFontsChanger.h"
#include "config/targeting/AcsObjectSwitcher_Int.h"
#include "config/targeting/AcsObjectSwitcher_String.h"
#include "config/targeting/AcsRegionTextChanger.h"
#include "config/targeting/AcsToggleController.h"
#include "config/targeting/AcsValueComponents.h"
#include "localization/AcsTextChanger.h"
#include "localization/LocalizeUITextWithArabicSupport.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Vector4 FESTIVE_COLOR{0.45f, 0.08f, 0.1f, 0.92f};

// "#RRGGBB" as a colour; nothing for any other text.
std::optional<engine::Vector4> ParseColor(const std::string& text) {
  unsigned value = 0;
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, text.data() + 7, value, 16).ptr != text.data() + 7)
    return std::nullopt;
  return engine::Vector4{((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f, (value & 0xFF) / 255.0f, 1};
}

// The two looks of the background, chosen by region.
void AddLooks(SceneObject& banner) {
  SceneObject& plain = ui::CreateFill("Plain", banner)->Owner();
  ui::AddImage(plain, ui::PANEL_COLOR);
  SceneObject& festive = ui::CreateFill("Festive", banner)->Owner();
  ui::AddImage(festive, FESTIVE_COLOR);
  auto* looks = banner.AddComponent<TargetingAcs::AcsObjectSwitcher_String>();
  looks->pathToRegionTexts = "tip_look";
  looks->defaultKey = "plain";
  looks->sceneObjects = {{&plain, "plain"}, {&festive, "festive"}};
}

// One of three icons, chosen by region.
void AddIcon(SceneObject& banner) {
  SceneObject& icons = ui::CreateElement("Icons", banner, {0, 0.5f}, {0, 0.5f}, {14, -20}, {54, 20})->Owner();
  auto* switcher = icons.AddComponent<TargetingAcs::AcsObjectSwitcher_Int>();
  switcher->pathToRegionTexts = "tip_icon";
  const char32_t glyphs[] = {0xF0AC, 0xF0EB, 0xF005};  // globe, light bulb, star
  for (int i = 0; i < 3; ++i) {
    SceneObject& icon = ui::CreateFill("Icon", icons)->Owner();
    ui::AddImage(icon, ui::ACCENT_COLOR, ui::Icon(glyphs[i]))->raycastTarget = false;
    TargetingAcs::AcsGO_Int unit;
    unit.ElemNumber = i;
    unit.object = &icon;
    switcher->sceneObjects.push_back(unit);
  }
}

// The heading: a text by region in the device's language, in a font by region, its colour
// from the offers.
void AddHeading(SceneObject& banner) {
  SceneObject& heading = ui::CreateElement("Heading", banner, {0, 1}, {1, 1}, {68, -30}, {-44, -6})->Owner();
  engine::Text* label = ui::AddText(heading, "", 16, engine::TextAnchor::MiddleLeft, ui::ACCENT_COLOR);
  heading.AddComponent<TargetingAcs::AcsRegionTextChanger>()->pathToRegionTexts = "tip_heading";
  heading.AddComponent<TargetingAcs::AcsFontsChanger>()->acsFonts = {
      {0, ""}, {1, "DejaVu Serif"}, {2, "Noto Kufi Arabic"}};
  auto* accent = heading.AddComponent<AcsInspectorParse::AcsCustomDataSet>();
  accent->acsDataKey = "tip_accent";
  engine::Ref<engine::Text> ref(label);
  accent->OnSetStringEvent.Subscribe([ref](const std::string& value) {
    if (auto color = ParseColor(value); color && ref) ref->color = *color;
  });
}

// Two pages of text in the device's language and the dots that choose between them; the first
// page shown is chosen by region.
void AddPages(SceneObject& banner) {
  auto* group = banner.AddComponent<engine::ToggleGroup>();
  auto* pages = banner.AddComponent<TargetingAcs::AcsToggleController>();
  pages->pathToRegionTexts = "tip_first_page";
  pages->toggleGroup = group;
  const char* keys[] = {"tip_text", "tip_text_more"};
  for (int i = 0; i < 2; ++i) {
    SceneObject& page = ui::CreateElement("Page", banner, {0, 0}, {1, 1}, {68, 6}, {-44, -30})->Owner();
    ui::AddText(page, "", 14, engine::TextAnchor::UpperLeft);
    page.AddComponent<AcsInspectorParse::AcsTextChanger>()->acsDataKey = keys[i];
    const float x = -34 + 14.0f * static_cast<float>(i);
    SceneObject& dot = ui::CreateElement("PageDot", banner, {1, 0}, {1, 0}, {x - 5, 8}, {x + 5, 18})->Owner();
    ui::AddImage(dot, ui::TRACK_COLOR);
    SceneObject& mark = ui::CreateFill("On", dot)->Owner();
    auto* toggle = dot.AddComponent<engine::Toggle>();
    toggle->graphic = ui::AddImage(mark, ui::ACCENT_COLOR);
    toggle->graphic->SetEnabled(false);
    engine::Ref<SceneObject> shown(&page);
    toggle->onValueChanged.Subscribe([shown](bool on) {
      if (shown) shown->SetActive(on);
    });
    TargetingAcs::AcsToggleObject entry;
    entry.ElemNumber = i;
    entry.Toggle = toggle;
    entry.ObjToActivate = {&page};
    pages->toggleObjects.push_back(entry);
  }
}

// A cross or a worded button closes the banner; the offers choose which one shows.
void AddClose(SceneObject& banner) {
  engine::Button* cross = ui::CreateIconButton("CloseCross", banner, {1, 1}, {-38, -34}, {-8, -4}, 0xF00D);
  engine::Button* worded = ui::CreateButton("CloseText", banner, {1, 1}, {-108, -34}, {-8, -6}, "[close]");
  worded->Owner().GetTransform().GetChild(0).Owner().AddComponent<LocalizeSpace::LocalizeUITextWithArabicSupport>();
  engine::Ref<SceneObject> self(&banner);
  for (engine::Button* button : {cross, worded})
    button->onClick.Subscribe([self] {
      if (self) self->SetActive(false);
    });
  auto* choice = banner.AddComponent<AcsInspectorParse::AcsEnableObject>();
  choice->acsDataKey = "tip_close";
  choice->objectKeys = {{&cross->Owner(), "Cross"}, {&worded->Owner(), "text"}};
}

}  // namespace

engine::CanvasGroup* BuildTipBanner(SceneObject& canvas) {
  // Built inactive, so that every component is set up before it is created.
  SceneObject& holder = ui::CreateFill("TipHolder", canvas)->Owner();
  holder.SetActive(false);
  auto* shown = holder.AddComponent<engine::CanvasGroup>();
  SceneObject& timer = ui::CreateFill("TipTimer", holder)->Owner();
  timer.SetActive(false);
  SceneObject& banner = ui::CreateElement("TipBanner", timer, {0.5f, 0}, {0.5f, 0}, {-270, 92}, {270, 174})->Owner();
  banner.SetActive(false);
  AddLooks(banner);
  AddIcon(banner);
  AddHeading(banner);
  AddPages(banner);
  AddClose(banner);
  auto* wait = timer.AddComponent<AcsInspectorParse::AcsTimer>();
  wait->acsDataKey = "tip_delay";
  wait->obj = {&banner};
  auto* enable = holder.AddComponent<AcsInspectorParse::AcsBoolEnable>();
  enable->acsDataKey = "show_tip";
  enable->obj = {&timer};
  holder.SetActive(true);
  return shown;
}

}  // namespace scenes
