#include "scenes/BuildList.h"

#include "app/ApplicationQuitter.h"
#include "app/InitScene.h"
#include "app/QuitManager.h"
#include "app/SessionsCounter.h"
#include "app/SetTargetFPS.h"
#include "app/VersionConfigs.h"
#include "app/VornResourcesManager.h"
#include "engine/SceneObject.h"
#include "scenes/ServiceTable.h"
#include "scenes/UiBuilder.h"

namespace scenes {
namespace {

void BuildSceneCustomCode() {
  auto* manager = engine::SceneObject::Create("VornResourcesManager")->AddComponent<VornResourcesManager>();
  manager->shouldLoadNextScene = true;
  manager->serviceTable = ServiceTable();
}

void BuildStartScene() { engine::SceneObject::Create("InitScene")->AddComponent<InitScene>(); }

void BuildGlobeMainScene() {
  engine::SceneObject* app = engine::SceneObject::Create("Application");
  app->AddComponent<SessionsCounter>();
  app->AddComponent<SetTargetFPS>();
  engine::SceneObject::Create("QuitManager")->AddComponent<QuitManager>();

  engine::Canvas* canvas = ui::CreateCanvas("MainCanvas", 0);
  engine::RectTransform* version =
      ui::CreateElement("VersionLabel", canvas->Owner(), {1, 0}, {1, 0}, {-220, 8}, {-12, 36});
  ui::AddText(version->Owner(), "", 14, engine::TextAnchor::LowerRight, {1, 1, 1, 0.6f});
  version->Owner().AddComponent<VersionConfigs>();
  engine::Button* exit = ui::CreateButton("ExitButton", canvas->Owner(), {1, 1}, {-64, -64}, {-12, -12}, "✕");
  auto* quitter = exit->Owner().AddComponent<ApplicationQuitter>();
  quitter->exitBtn = exit;
  // The quit pop-up is not part of this build yet, so the button quits at once.
  quitter->isDirectExit = true;
}

}  // namespace

std::vector<engine::SceneBuildEntry> BuildList() {
  return {
      {"SceneCustomCode", BuildSceneCustomCode},
      {"startScene", BuildStartScene},
      {"GlobeMainScene", BuildGlobeMainScene},
  };
}

}  // namespace scenes
