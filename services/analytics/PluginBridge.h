#pragma once
// The analytics bridge, as a platform has it: each operation calls the plug-in's static method
// where the platform has the plug-in (connecting once, before its first call in a run) and
// writes its diagnostic line in debug mode. A platform without the plug-in writes the lines of
// the custom data and of an event with data a little differently.

#include "services/analytics/INativeBridge.h"
#include "services/bridge/Channel.h"

namespace AnalyticsManager {

class PluginBridge : public INativeBridge {
 public:
  using Platform = NativeBridges::Platform;
  static constexpr const char* ANDROID_CLASS = "com.lumo.analytics.EventGenerator";
  static constexpr const char* DESKTOP_CLASS = "terrella.desktop.Analytics";
  static const engine::TaggedLogger& Logger();

  bool DebugMode() const override { return channel_.debugMode; }
  void SetDebugMode(bool debugMode) override { channel_.debugMode = debugMode; }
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
  bool Activated() const { return channel_.Connected(); }
  const std::string& EventGenerator() const { return channel_.Target(); }

 protected:
  explicit PluginBridge(Platform platform);

 private:
  NativeBridges::Channel channel_;
};

}  // namespace AnalyticsManager
