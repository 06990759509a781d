#pragma once
// Keeps a view model's values in the preference store, scrambled (one entry per property).

#include "mechanics/ViewModelSaveLoadHandler.h"

class PrefStoreSaveLoadHandler : public ViewModelSaveLoadHandler {
 public:
  void Save() override;
  // Properties with a stored entry of their type take it; the others (a damaged entry logged)
  // keep their text.
  void Load() override;
};
