#include "app/ApplicationQuitter.h"

#include "app/QuitManager.h"
#include "engine/Application.h"

void ApplicationQuitter::OnCreate() {
  if (exitBtn) clickSubscription_ = exitBtn->onClick.Subscribe([this] { QuitApp(); });
}

void ApplicationQuitter::OnDestroy() {
  if (exitBtn) exitBtn->onClick.Unsubscribe(clickSubscription_);
}

void ApplicationQuitter::QuitApp() {
  if (isDirectExit)
    engine::Application::Quit(0);
  else
    QuitManager::OnPopupCall().Raise();
}
