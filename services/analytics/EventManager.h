#pragma once
// The single entry point of analytics: checks each record, hands it to the analytics plug-in
// through the platform's bridge and tells local listeners that something was logged. Once the
// remote configuration has been applied it reports the configuration sections it received.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "services/analytics/EventData.h"

namespace AnalyticsManager {

class EventManager : public engine::Component {
 public:
  static constexpr const char* DEFAULT_STORAGE_CONFIG = "default_storage_config";
  static constexpr const char* PROVIDER = "lumo_behaviour";
  static constexpr const char* CONFIG = "config";
  static constexpr const char* DEBUG_MODE = "debug_mode";
  static constexpr const char* ANALYTICSMANAGER = "AnalyticsManager";
  // Custom data keeps at most this many entries, the last ones.
  static constexpr std::size_t MAX_CUSTOM_DATA = 8;

  struct State {
    engine::Ref<EventManager> Instance;
    bool DebugMode = false;
    engine::TaggedLogger logger{"[<color=green><b>AnalyticsManager</b></color>]: "};
    // The name of each event just logged.
    engine::Event<const std::string&> EventAnalytics;
  };
  static State& S();

  // Raised after every forwarded operation except custom data.
  engine::Event<> LogEventEvent;

  static void LogEvent(const std::string& logEventName);
  static void LogEventWithData(const std::string& logEventName, const EventData& data);
  // Sends the last 8 entries; the earlier ones are removed from the caller's map, each with a
  // warning. Null or empty sends nothing.
  static void SetCustomData(EventData* data);
  static void SetUserProperty(const std::string& property, const std::string& value);
  static void SetOnceUserProperty(const std::string& property, const std::string& value);
  static void UnsetUserProperty(const std::string& property);
  static void AddUserProperty(const std::string& property, std::int32_t amount);
  static void AppendUserProperty(const std::string& property, const std::string& value);
  static void PrependUserProperty(const std::string& property, const std::string& value);
  static void SetUserProperties(const std::string& properties);
  static void ApplyUserProperties();
  static void ClearUserProperties();

 protected:
  void OnCreate() override;

 private:
  static void EnableDebugMode();
  // "gcc.inited" (or "gcc.error") for each requested section of the applied document.
  static void ReportConfiguration();
  // False (and the error text in debug mode) when the key argument is empty.
  static bool Present(const std::string& argument, const char* error);
  static void Logged();
  static void EventLogged(const std::string& logEventName);
};

}  // namespace AnalyticsManager
