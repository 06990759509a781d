#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Screen.h"

// The display modes of this machine and the one in use, shared by the whole run: the chooser
// in the settings steps through them.
class ScreenResolutionController : public engine::Component {
 public:
  using Resolution = engine::Screen::Resolution;

  static const std::vector<Resolution>& Resolutions();
  static const Resolution& CurrentResolution();
  static int CurrentResolutionID();
  // Clamped to the list; 0 while the list is empty.
  static void SetCurrentResolutionID(int id);
  static engine::Event<const Resolution&>& OnResolutionChanged();

  // The first entry equal to r; else the last at least as wide or as tall; else 0.
  static int GetResolutionID(const Resolution& r);
  // The entry at the index, the first one past the end. The list must not be empty.
  static const Resolution& GetResolutionByID(int id);
  // Asks the display for r's size, in the window or full screen as now, and announces it.
  static void SetResolution(const Resolution& r);
  static void SetResolution(int id);

 protected:
  void OnStart() override;
  // A window resized by hand is announced too, so the chooser shows the size in use.
  void OnUpdate() override;

 private:
  static Resolution ScreenNow();
};
