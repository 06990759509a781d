/*
 * Declares the analytics operations as an abstract interface, so that callers need not know which
 * platform they run on. Slot keeps the run's implementation behind a pointer to this type, which
 * lets a test put in its own. Every operation returns void, so a caller cannot learn here whether
 * an event went out.
 */
#pragma once
// One platform implementation of the analytics plug-in. The plug-in answers nothing.

#include <cstdint>
#include <string>

#include "services/analytics/EventData.h"

namespace AnalyticsManager {

class INativeBridge {
 public:
  // Slot deletes the bridge through this interface, so the destructor must be virtual to reach the
  // implementation's members.
  virtual ~INativeBridge() = default;
  virtual bool DebugMode() const = 0;
  virtual void SetDebugMode(bool debugMode) = 0;
  virtual void LogEvent(const std::string& logEventName) = 0;
  virtual void LogEventWithData(const std::string& logEventName, const EventData& data) = 0;
  virtual void SetCustomData(const EventData& data) = 0;
  virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
  virtual void SetOnceUserProperty(const std::string& property, const std::string& value) = 0;
  virtual void UnsetUserProperty(const std::string& property) = 0;
  virtual void AddUserProperty(const std::string& property, std::int32_t amount) = 0;
  virtual void AppendUserProperty(const std::string& property, const std::string& value) = 0;
  virtual void PrependUserProperty(const std::string& property, const std::string& value) = 0;
  virtual void SetUserProperties(const std::string& properties) = 0;
  virtual void ApplyUserProperties() = 0;
  virtual void ClearUserProperties() = 0;
};

}  // namespace AnalyticsManager
