#include "app/ApplicationQuitter.h"

#include "app/QuitManager.h"
#include "engine/Application.h"

void ApplicationQuitter::OnCreate() {
  if (exitBtn) Listen(exitBtn->onClick, [this] { QuitApp(); });
}

void ApplicationQuitter::QuitApp() {
  if (isDirectExit)
    engine::Application::Quit(0);
  else
    QuitManager::OnPopupCall().Raise();
}
