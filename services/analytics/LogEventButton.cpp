#include "services/analytics/LogEventButton.h"

#include "services/analytics/EventManager.h"

namespace Analytics {

void LogEventButton::OnButtonClicked() { AnalyticsManager::EventManager::LogEvent(customEvent); }

}  // namespace Analytics
