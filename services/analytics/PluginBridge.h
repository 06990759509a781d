#pragma once

#include <string>
#include <vector>

#include "engine/NativePlugins.h"
#include "services/analytics/INativeBridge.h"

namespace AnalyticsManager {

// Calls the static methods of an analytics plug-in class through the host's plug-in interface.
// Before its first call in a run it connects once (the class handle and the current activity);
// without the class it makes no calls and still writes its diagnostic lines.
class PluginBridge : public INativeBridge {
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

  // Whether the connection step has run, and the class it found (empty: none).
  bool Activated() const { return activate_; }
  const std::string& EventGenerator() const { return eventGenerator_; }

 protected:
  PluginBridge(std::string prefix, std::string className)
      : prefix_(std::move(prefix)), className_(std::move(className)) {}

 private:
  void Connect();
  void Send(const std::string& method, std::vector<engine::NativeValue> arguments, const std::string& line);

  std::string prefix_;
  std::string className_;
  bool debugMode_ = false;
  bool activate_ = false;
  std::string eventGenerator_;
};

// The Android analytics plug-in.
class AndroidBridge : public PluginBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.lumo.analytics.EventGenerator";
  AndroidBridge() : PluginBridge("Call Android. ", PLUGIN_CLASS) {}
};

// The desktop's own analytics plug-in: the local journal.
class DesktopBridge : public PluginBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "terrella.desktop.Analytics";
  DesktopBridge() : PluginBridge("Call Desktop. ", PLUGIN_CLASS) {}
};

}  // namespace AnalyticsManager
