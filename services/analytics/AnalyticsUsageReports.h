#pragma once
// The interface's usage reports as analytics events: a pop-up's "Event" with its "Pop-up" value,
// and the screen properties once the usage journal is kept.

#include "ui/UsageReports.h"

namespace Analytics {

class AnalyticsUsageReports : public UsageReports {
 public:
  void Popup(bool shown) override;
  void ScreenChanged() override;
};

}  // namespace Analytics
