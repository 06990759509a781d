#pragma once
// The screens' light internet test: reachability from the system's network interfaces, and a
// check against the check page.

#include <functional>
#include <string>

#include "app/GenericSingletonClass.h"

class InternetChecker : public GenericSingletonClass<InternetChecker> {
 public:
  int maxLoadTime = 10;  // seconds
  std::string url;       // the check page; the deployment setting when empty
  std::function<void()> OnSuccess, OnFail;

  // Whether the system has a network interface up besides loopback (a local or carrier network).
  static bool IsInternetEnabled();
  // Replaces the interface test (null: back to it); tests use it to be offline.
  static void SetReachabilityProbe(std::function<bool()> probe);
  static void Check(std::function<void()> success, std::function<void()> fail);
  void InternetRequest(std::function<void()> success, std::function<void()> fail);
  // Asks the check page; a running check is stopped first.
  void CheckInternetConnection();
  void InternetAvailable();
  void InternetIsNotAvailable();

 private:
  engine::Routine AskCheckPage();
  engine::RoutineId checkRoutine_ = 0;
};
