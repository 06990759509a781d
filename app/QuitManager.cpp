#include "app/QuitManager.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"

namespace {
struct QuitState {
  engine::Event<> OnPopupCall;
};
}  // namespace

engine::Event<>& QuitManager::OnPopupCall() { return engine::PerRun<QuitState>().OnPopupCall; }

void QuitManager::OnCreate() { engine::DontDestroyOnLoad(Owner()); }

void QuitManager::OnUpdate() {
  if (engine::Input::KeyWentDown(callKey)) OnPopupCall().Raise();
}
