#include "services/analytics/LogEventWithDataButton.h"

#include "services/analytics/EventManager.h"

namespace Analytics {

void LogEventWithDataButton::OnButtonClicked() {
  AnalyticsManager::EventManager::LogEventWithData(customEvent, {{key, value}});
}

}  // namespace Analytics
