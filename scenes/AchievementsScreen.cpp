#include "scenes/AchievementsScreen.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/Milestones.h"
#include "globe/CountrySelector.h"
#include "localization/Localizator.h"
#include "mechanics/Achievements.h"
#include "mechanics/AchievementsAsset.h"
#include "mechanics/AchievementsListener.h"
#include "mechanics/AchievementsPanel.h"
#include "mechanics/AchievementsView.h"
#include "mechanics/PrefStoreSaveLoadHandler.h"
#include "mechanics/ViewModelSaveActivator.h"
#include "scenes/UiBuilder.h"
#include "ui/AbstractCanvasView.h"
#include "ui/AbstractRendererView.h"
#include "ui/ReadAloudButton.h"

namespace scenes {
namespace {

constexpr const char* ASSET = "Achievements";
constexpr const char* NIGHT_MODE_FLAG = "Night mode";  // raised when night mode is switched on
constexpr char32_t ICON_SPEAK = 0xF028, ICON_STOP = 0xF04D, ICON_TROPHY = 0xF091, ICON_LOCK = 0xF023;

// A card at the top of the screen, left of the middle so that the panel it comes with (on the
// right) does not cover it: the icon, the heading and what was found.
AchievementsView* BuildPopup(engine::SceneObject& canvas, const std::string& title, AbstractCanvasView*& panel) {
  engine::RectTransform* card =
      ui::CreateElement("AchievementPopup", canvas, {0.5f, 1}, {0.5f, 1}, {-380, -190}, {40, -86});
  ui::AddImage(card->Owner(), ui::PANEL_COLOR);
  card->Owner().AddComponent<engine::CanvasGroup>()->alpha = 0;
  auto* content = card->Owner().AddComponent<AbstractRendererView>();
  engine::RectTransform* icon = ui::CreateElement("Icon", card->Owner(), {0, 0}, {0, 1}, {16, 16}, {88, -16});
  auto* image = ui::AddImage(icon->Owner(), {1, 1, 1, 1});
  image->raycastTarget = false;
  engine::RectTransform* heading = ui::CreateElement("Title", card->Owner(), {0, 1}, {1, 1}, {104, -44}, {-58, -12});
  auto* heard = ui::AddText(heading->Owner(), title, 20, engine::TextAnchor::MiddleLeft, ui::ACCENT_COLOR);
  engine::RectTransform* what = ui::CreateElement("Description", card->Owner(), {0, 0}, {1, 1}, {104, 12}, {-16, -48});
  auto* description = ui::AddText(what->Owner(), "", 16, engine::TextAnchor::UpperLeft);
  engine::Image* speakerIcon = nullptr;
  engine::Button* speak =
      ui::CreateIconButton("ReadAloud", card->Owner(), {1, 1}, {-50, -46}, {-14, -10}, ICON_SPEAK, &speakerIcon);
  auto* speaker = speak->Owner().AddComponent<ReadAloudButton>();
  speaker->icon = speakerIcon;
  speaker->idleSprite = ui::Icon(ICON_SPEAK);
  speaker->speakingSprite = ui::Icon(ICON_STOP);
  engine::Ref<engine::Text> shownTitle(heard), shownDescription(description);
  speaker->text = [shownTitle, shownDescription] {
    return (shownTitle ? shownTitle->text + "\n" : "") + (shownDescription ? shownDescription->text : "");
  };
  panel = card->Owner().AddComponent<AbstractCanvasView>();
  panel->content = content;
  panel->closeOnPressOutside = true;
  auto* view = card->Owner().AddComponent<AchievementsView>();
  view->achievemntsImage = image;
  view->description = description;
  return view;
}

// The list of every achievement, its picture once unlocked (a lock until then), opened from a
// trophy button beside the search button.
void BuildList(engine::SceneObject& canvas, const AchievementsAsset& asset, PanelsManager& panels,
               AbstractCanvasView& popup) {
  engine::RectTransform* frame =
      ui::CreateElement("AchievementsPanel", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {-270, -236}, {270, 236});
  ui::AddImage(frame->Owner(), ui::PANEL_COLOR);
  auto* group = frame->Owner().AddComponent<engine::CanvasGroup>();
  group->alpha = 0;  // closed at start, without a fade
  auto* fade = frame->Owner().AddComponent<AbstractRendererView>();
  engine::RectTransform* heading = ui::CreateElement("Title", frame->Owner(), {0, 1}, {1, 1}, {20, -50}, {-20, -12});
  ui::AddText(heading->Owner(), asset.panelTitle, 22, engine::TextAnchor::MiddleLeft, ui::ACCENT_COLOR);
  // The rows scroll under the title: more of them than the panel holds.
  engine::RectTransform* viewport = ui::CreateElement("Scroll", frame->Owner(), {0, 0}, {1, 1}, {0, 12}, {0, -58});
  ui::AddImage(viewport->Owner(), {0, 0, 0, 0});  // takes the drag and the wheel
  viewport->Owner().AddComponent<engine::RectMask>();
  engine::RectTransform* content = ui::CreateElement(
      "Content", viewport->Owner(), {0, 1}, {1, 1}, {0, -56.0f * static_cast<float>(asset.achievements.size())}, {0, 0});
  viewport->Owner().AddComponent<engine::ScrollRect>()->content = content;
  float top = 0;
  for (const auto& achievement : asset.achievements) {
    engine::RectTransform* row = ui::CreateElement(achievement->AchievementName(), content->Owner(), {0, 1}, {1, 1},
                                                   {16, top - 52}, {-16, top});
    engine::RectTransform* icon = ui::CreateElement("Icon", row->Owner(), {0, 0}, {0, 1}, {0, 2}, {48, -2});
    auto* image = ui::AddImage(icon->Owner(), {1, 1, 1, 0.85f}, ui::Icon(ICON_LOCK));
    image->raycastTarget = false;
    engine::RectTransform* what = ui::CreateElement("Description", row->Owner(), {0, 0}, {1, 1}, {62, 0}, {0, 0});
    auto* view = row->Owner().AddComponent<AchievementsView>();
    view->achievement = achievement;
    view->achievemntsImage = image;
    view->description = ui::AddText(what->Owner(), "", 16, engine::TextAnchor::MiddleLeft);
    top -= 56;
  }
  auto* panel = frame->Owner().AddComponent<AbstractCanvasView>();
  panel->content = fade;
  panel->closeOnPressOutside = true;
  auto* controller = frame->Owner().AddComponent<AchievementsPanel>();
  controller->maximizePopup = group;
  controller->panelView = panel;
  engine::Button* open = ui::CreateIconButton("AchievementsButton", canvas, {1, 1}, {-174, -62}, {-126, -14}, ICON_TROPHY);
  panels.panels.emplace_back(controller);
  engine::Ref<AchievementsPanel> shown(controller);
  engine::Ref<PanelsManager> others(&panels);
  engine::Ref<AbstractCanvasView> card(&popup);
  open->onClick.Subscribe([shown, others, card] {
    if (!shown || !shown->panelView) return;
    if (shown->panelView->IsOpen()) {
      shown->ClosePanel();
      return;
    }
    if (others) others->ClosePanels();
    if (card && card->IsOpen()) card->CloseView();
    shown->ShowPanel("");
  });
}

}  // namespace

std::vector<std::shared_ptr<Achievement>> BuildAchievements(engine::SceneObject& canvas, const PanelLinks& panels,
                                                            std::shared_ptr<NightModeInfo> nightMode) {
  const auto text = engine::Resources::LoadText(ASSET);
  if (!text) {
    engine::Log::Error("no achievements: the resource \"" + std::string(ASSET) + "\" is missing");
    return {};
  }
  LocalizeSpace::Localizator* words = LocalizeSpace::Localizator::Instance();
  AchievementsAsset asset;
  try {
    asset = AchievementsAsset::Parse(*text, words ? words->CurrentLanguage() : "EN");
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("no achievements: the resource is broken: ") + error.what());
    return {};
  }
  AbstractCanvasView* popup = nullptr;
  AchievementsView* view = BuildPopup(canvas, asset.popupTitle, popup);
  // The listener is enabled before the stored flags load, so an unlock they cause is counted.
  engine::SceneObject* listening = engine::SceneObject::Create("AchievementsListener");
  listening->SetActive(false);
  auto* listener = listening->AddComponent<AchievementsListener>();
  listener->Achievements = asset.achievements;
  listener->AchievemntsPopup = popup;
  listener->popupView = view;
  listening->SetActive(true);
  engine::SceneObject* holder = engine::SceneObject::Create("Achievements");
  holder->SetActive(false);  // wired before it is created
  auto* store = holder->AddComponent<PrefStoreSaveLoadHandler>();
  store->targetViewModel = asset.flags;
  holder->AddComponent<DisabledViewModelSaveActivator>()->viewModelSaveLoadHandler = store;
  auto* achievements = holder->AddComponent<Achievements>();
  achievements->achievements = asset.achievements;
  achievements->targetStats = asset.flags;
  engine::Ref<ObjectInfoPanel::PanelSelection> opened = panels.selection;
  achievements->selectionSources = {
      [opened](std::function<void(const std::string&)> found) {
        return opened ? opened->onShowPanel.Connect(std::move(found)) : engine::Subscription{};
      },
      [](std::function<void(const std::string&)> found) { return CountrySelector::onSelectCountry().Connect(std::move(found)); },
      [](std::function<void(const std::string&)> found) { return FindIt::Milestones::onReached().Connect(std::move(found)); },
      [nightMode](std::function<void(const std::string&)> found) {
        if (!nightMode) return engine::Subscription{};
        return nightMode->NightmodeStateChanged.Connect([found](bool on) {
          if (on) found(NIGHT_MODE_FLAG);
        });
      }};
  holder->SetActive(true);
  BuildList(canvas, asset, *panels.manager, *popup);
  return asset.achievements;
}

}  // namespace scenes
