#include "scenes/ServiceTable.h"

#include "app/LumoLoggerConsole.h"
#include "config/GCCconfigsHandler.h"
#include "engine/SceneObject.h"
#include "services/Manager.h"
#include "services/analytics/EventManager.h"
#include "services/consent/Policy.h"
#include "services/reachability/Internet.h"

namespace scenes {

std::vector<ServiceEntry> ServiceTable() {
  return {
      {"LumoLoggerConsole", &VornResourcesManager::enableLumoLogger, "LumoLogger",
       [](engine::SceneObject& o) { o.AddComponent<LumoLoggerConsole>(); }, "    Lumo Logger"},
      {"Internet", &VornResourcesManager::enableInternetChecking, "LumoNetworkReachability",
       [](engine::SceneObject& o) { o.AddComponent<LumoNetworkReachability::Internet>(); },
       "    LumoNetwork Reachability"},
      {"Policy", &VornResourcesManager::enableGDPRController, "GDPRController",
       [](engine::SceneObject& o) { o.AddComponent<GDPRController::Policy>(); }, "    GDPR Controller"},
      {"EventManager", &VornResourcesManager::enableAnalyticsManager, "AnalyticsManager",
       [](engine::SceneObject& o) { o.AddComponent<AnalyticsManager::EventManager>(); }, "    Analytics Manager"},
      {"Manager", &VornResourcesManager::enableLumoManager, "LumoManager",
       [](engine::SceneObject& o) { o.AddComponent<Lumo::Manager>(); }, "    Lumo Manager"},
      {"GCCconfigsHandler", &VornResourcesManager::enableGameControlCenter, "GameControlCenter",
       [](engine::SceneObject& o) { o.AddComponent<GCCconfigsHandler>(); }, "    Game Control Center"},
  };
}

}  // namespace scenes
