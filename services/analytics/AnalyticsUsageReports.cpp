#include "services/analytics/AnalyticsUsageReports.h"

#include "services/analytics/EventLogger.h"
#include "services/analytics/EventManager.h"
#include "ui/ViewPopup.h"

namespace Analytics {

void AnalyticsUsageReports::Popup(bool shown) {
  AnalyticsManager::EventManager::LogEventWithData(
      ViewPopup::EVENT, {{ViewPopup::KEY_EVENT, shown ? ViewPopup::NAME_EVENT_SHOW_POPUP : ViewPopup::NAME_EVENT_CLOSE_POPUP}});
}

void AnalyticsUsageReports::ScreenChanged() {
  if (EventLogger::Instance()) EventLogger::LogEvent(EventLogger::SCREEN_PROPERTIES);
}

}  // namespace Analytics
