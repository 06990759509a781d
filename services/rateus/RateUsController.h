#pragma once
// Remembers the application version of the last review prompt, so that one version asks once.

#include "app/Singleton.h"

class RateUsController : public Singleton<RateUsController> {
 public:
  static constexpr const char* LAST_SHOW_APP_VERSION = "last_show_app_version";
  static constexpr int MIN_CLICK_ON_GLOBE_COUNT = 2;
  static constexpr int MIN_LAUNCH_COUNT_AFTER_SUBSCRIBE = 3;

  bool CanShowInThisVersion() const;
  bool CanShowByGlobeClicks() const;
  bool CanShowBySessionCount() const;
  bool IsRateUsAllowed() const;
  // Stores this version as the last one asked when asking is allowed; shows nothing itself.
  void ShowRateUs();

 protected:
  void OnCreate() override;
};
