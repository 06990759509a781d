#include "app/QuitManager.h"

#include "engine/PerRun.h"
#include "engine/SceneManager.h"

namespace {
struct QuitState {
  engine::Event<> OnPopupCall;
  engine::Event<bool&> OnEscape;
};
}  // namespace

engine::Event<>& QuitManager::OnPopupCall() { return engine::PerRun<QuitState>().OnPopupCall; }
engine::Event<bool&>& QuitManager::OnEscape() { return engine::PerRun<QuitState>().OnEscape; }

void QuitManager::OnCreate() { engine::DontDestroyOnLoad(Owner()); }

void QuitManager::OnUpdate() {
  if (!engine::Input::KeyWentDown(callKey)) return;
  bool handled = false;
  OnEscape().Raise(handled);
  if (!handled) OnPopupCall().Raise();
}
