#include "app/CustomSceneManager.h"

namespace CustomSceneManager {

std::string GetSceneName(Scenes scene) { return scene == Scenes::Start ? START_SCENE : MAIN_SCENE; }

std::shared_ptr<engine::SceneLoadOperation> LoadSceneAsync(Scenes scene) {
  auto operation = engine::SceneManager::LoadSceneAsync(GetSceneName(scene));
  if (operation) operation->SetAllowSceneActivation(false);
  return operation;
}

void LoadScene(Scenes scene) { engine::SceneManager::LoadScene(GetSceneName(scene)); }

Scenes CurrentScene() {
  const std::string& name = engine::SceneManager::ActiveSceneName();
  if (name == START_SCENE) return Scenes::Start;
  if (name == MAIN_SCENE) return Scenes::Main;
  return Scenes::Undefined;
}

}  // namespace CustomSceneManager
