#pragma once
// Saves and loads a view model's values; loads once when created.

#include <memory>

#include "engine/Component.h"
#include "mechanics/ViewModel.h"

class ViewModelSaveLoadHandler : public engine::Component {
 public:
  std::shared_ptr<ViewModel> targetViewModel;

  virtual void Save() = 0;
  virtual void Load() = 0;

 protected:
  void OnCreate() override { Load(); }
};
