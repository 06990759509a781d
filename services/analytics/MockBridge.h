#pragma once

#include "services/analytics/INativeBridge.h"

namespace AnalyticsManager {

// The bridges without a plug-in to call on this build (Apple platforms, the mock): each
// operation writes its diagnostic line, with the platform's prefix, when debug mode is on.
class DiagnosticBridge : public INativeBridge {
 public:
  bool DebugMode() const override { return debugMode_; }
  void SetDebugMode(bool debugMode) override { debugMode_ = debugMode; }
  void LogEvent(const std::string& logEventName) override;
  void LogEventWithData(const std::string& logEventName, const EventData& data) override;
  void SetCustomData(const EventData& data) override;
  void SetUserProperty(const std::string& property, const std::string& value) override;
  void SetOnceUserProperty(const std::string& property, const std::string& value) override;
  void UnsetUserProperty(const std::string& property) override;
  void AddUserProperty(const std::string& property, std::int32_t amount) override;
  void AppendUserProperty(const std::string& property, const std::string& value) override;
  void PrependUserProperty(const std::string& property, const std::string& value) override;
  void SetUserProperties(const std::string& properties) override;
  void ApplyUserProperties() override;
  void ClearUserProperties() override;

 protected:
  explicit DiagnosticBridge(std::string prefix) : prefix_(std::move(prefix)) {}

 private:
  void Line(const std::string& text) const;
  std::string prefix_;
  bool debugMode_ = false;
};

class MockBridge : public DiagnosticBridge {
 public:
  MockBridge() : DiagnosticBridge("Call Mock. ") {}
};

class iOSBridge : public DiagnosticBridge {
 public:
  iOSBridge() : DiagnosticBridge("Call iOS. ") {}
};

class MacBridge : public DiagnosticBridge {
 public:
  MacBridge() : DiagnosticBridge("Call macOS. ") {}
};

}  // namespace AnalyticsManager
