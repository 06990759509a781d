#pragma once
// Keeps the launch count and the clicks on the globe that the review version check reads.

#include "engine/Component.h"

class RateUsUserActionController : public engine::Component {
 public:
  static constexpr const char* APP_LAUNCH_COUNT = "app_launch_count";

  // "app_launch_count" + 1.
  static void HandleAppLaunch();
  static int GetAppLaunchCount();
  static void HandleClickOnGlobe();
  static int GetClickOnGlobeCount();

 protected:
  void OnStart() override { HandleAppLaunch(); }
};
