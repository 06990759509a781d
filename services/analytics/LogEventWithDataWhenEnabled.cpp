#include "services/analytics/LogEventWithDataWhenEnabled.h"

#include "services/analytics/EventManager.h"

namespace Analytics {

void LogEventWithDataWhenEnabled::OnEnable() {
  AnalyticsManager::EventManager::LogEventWithData(customEvent, {{key, value}});
}

}  // namespace Analytics
