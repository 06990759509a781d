#include "app/InitScene.h"

#include "app/VornResourcesManager.h"
#include "engine/SceneManager.h"

void InitScene::OnStart() { StartRoutine(WaitThenLoad()); }

engine::Routine InitScene::WaitThenLoad() {
  co_await engine::Seconds(1);
  engine::Ref<InitScene> self(this);
  VornResourcesManager::isInitPlugin([self] {
    if (self) self->OnInitialized();
  });
}

void InitScene::OnInitialized() {
  auto operation = engine::SceneManager::LoadSceneAsync(nextSceneName);
  if (operation) operation->SetAllowSceneActivation(true);
}
