#include "services/analytics/LogEventRateUS.h"

#include "services/analytics/EventManager.h"

namespace Analytics {

void LogEventRateUS::SendEventRateUS() {
  if (SendAnalytics) AnalyticsManager::EventManager::LogEvent(customEvent);
}

}  // namespace Analytics
