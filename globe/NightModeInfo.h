#pragma once

#include <memory>

#include "engine/Event.h"

// The night-mode state shared by every night-mode component (a data asset).
class NightModeInfo {
 public:
  static constexpr const char* NIGHTMODE_PREFS_KEY = "nightmode_active";

  // The asset as loaded: its state read from the stored flag (the default written back when
  // the key is missing).
  static std::shared_ptr<NightModeInfo> Load(bool isNightmodeActiveAsDefault);

  bool IsNightmodeActiveAsDefault = false;
  // Raised with the new state when it changes.
  engine::Event<bool> NightmodeStateChanged;

  bool IsNightmodeActive() const { return isNightmodeActive_; }
  // A different value is stored and announced; the store is not written.
  void SetNightmodeActive(bool active);

 private:
  bool isNightmodeActive_ = true;
};
