#include "services/analytics/EventManager.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "config/DebugFlags.h"
#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "services/analytics/NativeBridge.h"

namespace AnalyticsManager {
namespace {

constexpr const char* SECTIONS[] = {"lumo_behaviour", "offers", "balance"};

std::string SecondsSinceStart() {
  std::ostringstream text;
  text << engine::Time::RealSinceStartup();
  return text.str();
}

// The section's version in the applied document, without its double quotes.
std::string VersionOf(const std::string& section) {
  std::string version = GCCconfigsHandler::jsonNode().at(section).at("version").dump();
  std::erase(version, '"');
  return version;
}

}  // namespace

EventManager::State& EventManager::S() { return engine::PerRun<State>(); }

void EventManager::OnCreate() {
  State& s = S();
  if (s.Instance) {
    engine::Destroy(Owner());
    return;
  }
  GCCconfigsHandler::isInitPlugin(&EventManager::EnableDebugMode);
  s.Instance = this;
  engine::DontDestroyOnLoad(Owner());
  GCCconfigsHandler::isInitPlugin(&EventManager::ReportConfiguration);
}

void EventManager::EnableDebugMode() {
  State& s = S();
  if (engine::PrefStore::HasKey(DEFAULT_STORAGE_CONFIG))
    s.DebugMode = DebugFlags::Read(GCCconfigsHandler::jsonNode(), ANALYTICSMANAGER);
  NativeBridge::SetDebugMode(s.DebugMode);
}

void EventManager::ReportConfiguration() {
  const std::string& requested = LumoAppParamsInside::Get().options.provider;
  for (const char* section : SECTIONS) {
    if (requested.find(section) == std::string::npos) continue;
    try {
      EventData data;
      data["time init"] = SecondsSinceStart();
      data["version_config"] = std::string(section) + ": " + VersionOf(section);
      LogEventWithData("gcc.inited", data);
    } catch (const std::exception& error) {
      EventData data;
      data["time init"] = SecondsSinceStart();
      data["reason error"] = error.what();
      LogEventWithData("gcc.error", data);
    }
  }
}

bool EventManager::Present(const std::string& argument, const char* error) {
  if (!argument.empty()) return true;
  if (S().DebugMode) S().logger.Error(error);
  return false;
}

void EventManager::Logged() {
  if (EventManager* instance = S().Instance.Get(); instance && instance->LogEventEvent.HasSubscribers())
    instance->LogEventEvent.Raise();
}

void EventManager::EventLogged(const std::string& logEventName) {
  Logged();
  S().EventAnalytics.Raise(logEventName);
}

void EventManager::LogEvent(const std::string& logEventName) {
  if (!Present(logEventName, "ERROR! Empty 'logEventName' at Log Event")) return;
  NativeBridge::Bridge().LogEvent(logEventName);
  EventLogged(logEventName);
}

void EventManager::LogEventWithData(const std::string& logEventName, const EventData& data) {
  if (!Present(logEventName, "ERROR! Empty 'logEventName' at Log Event")) return;
  NativeBridge::Bridge().LogEventWithData(logEventName, data);
  EventLogged(logEventName);
}

void EventManager::SetCustomData(EventData* data) {
  if (!data || data->empty()) return;
  while (data->size() > MAX_CUSTOM_DATA) {
    S().logger.Warning("Был удален эвент: " + data->begin()->first);
    data->erase(data->begin());
  }
  NativeBridge::Bridge().SetCustomData(*data);
}

void EventManager::SetUserProperty(const std::string& property, const std::string& value) {
  if (!Present(property, "ERROR! Empty 'property' at Set User Property")) return;
  NativeBridge::Bridge().SetUserProperty(property, value);
  Logged();
}

void EventManager::SetOnceUserProperty(const std::string& property, const std::string& value) {
  if (!Present(property, "ERROR! Empty 'property' at Set Once User Property")) return;
  NativeBridge::Bridge().SetOnceUserProperty(property, value);
  Logged();
}

void EventManager::UnsetUserProperty(const std::string& property) {
  if (!Present(property, "ERROR! Empty 'property' at Unset User Property")) return;
  NativeBridge::Bridge().UnsetUserProperty(property);
  Logged();
}

void EventManager::AddUserProperty(const std::string& property, std::int32_t amount) {
  if (!Present(property, "ERROR! Empty 'property' at Add User Property")) return;
  NativeBridge::Bridge().AddUserProperty(property, amount);
  Logged();
}

void EventManager::AppendUserProperty(const std::string& property, const std::string& value) {
  if (!Present(property, "ERROR! Empty 'property' at Append User Property")) return;
  NativeBridge::Bridge().AppendUserProperty(property, value);
  Logged();
}

void EventManager::PrependUserProperty(const std::string& property, const std::string& value) {
  if (!Present(property, "ERROR! Empty 'property' at Prepend User Property")) return;
  NativeBridge::Bridge().PrependUserProperty(property, value);
  Logged();
}

void EventManager::SetUserProperties(const std::string& properties) {
  if (!Present(properties, "ERROR! Empty 'properties' at Set User Properties")) return;
  NativeBridge::Bridge().SetUserProperties(properties);
  Logged();
}

void EventManager::ApplyUserProperties() {
  NativeBridge::Bridge().ApplyUserProperties();
  Logged();
}

void EventManager::ClearUserProperties() {
  NativeBridge::Bridge().ClearUserProperties();
  Logged();
}

}  // namespace AnalyticsManager
