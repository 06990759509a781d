#include "ui/SceneBlackoutController.h"

#include "app/CustomSceneManager.h"

void SceneBlackoutController::OnCreate() {
  Listen(engine::SceneManager::SceneLoaded(), [this](const engine::SceneInfo&) {
    if (CustomSceneManager::CurrentScene() == Scenes::Main && view) view->CloseView();
  });
}
