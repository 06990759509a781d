#include "services/analytics/LogEventWhenEnabled.h"

#include "services/analytics/EventManager.h"

namespace Analytics {

void LogEventWhenEnabled::OnEnable() { AnalyticsManager::EventManager::LogEvent(customEvent); }

}  // namespace Analytics
