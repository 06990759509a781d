#pragma once
// Where the interface's usage reports go: the globe scene installs the analytics service's for
// the run; without one, nothing is reported.

#include <memory>

class UsageReports {
 public:
  virtual ~UsageReports() = default;
  // A pop-up was shown (true) or closed (false).
  virtual void Popup(bool shown) = 0;
  // The settings closed on another screen size than they opened on.
  virtual void ScreenChanged() = 0;

  static void Install(std::shared_ptr<UsageReports> reports);
  // The installed reports, or none.
  static UsageReports* Installed();
};
