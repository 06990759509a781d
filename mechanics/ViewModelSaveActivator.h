#pragma once
// Saves its handler's view model when asked (bound to a control or an animation event).

#include "engine/Component.h"
#include "engine/Ref.h"
#include "mechanics/ViewModelSaveLoadHandler.h"

class ViewModelSaveActivator : public engine::Component {
 public:
  engine::Ref<ViewModelSaveLoadHandler> viewModelSaveLoadHandler;

  void Save() {
    if (viewModelSaveLoadHandler) viewModelSaveLoadHandler->Save();
  }
};

// Saves each time it is disabled, which includes the scene closing.
class DisabledViewModelSaveActivator : public ViewModelSaveActivator {
 protected:
  void OnDisable() override { Save(); }
};
