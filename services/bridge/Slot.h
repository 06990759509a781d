#pragma once
// The native bridge of a service for a run. A service's table is its bridge class, made for a
// platform; it names its plug-in classes (`ANDROID_CLASS`, `DESKTOP_CLASS`), its logger
// (`Logger`) and, when its plug-in sends messages, where they go (`Receive`). The run's bridge is
// the table's for this build's platform, or the mock where the service has none there, made on
// first use; a test may put in another.

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/PerRun.h"
#include "services/bridge/Platform.h"

namespace NativeBridges {

// A service's bridge on one platform.
template <class Table, Platform P>
class PlatformBridge final : public Table {
 public:
  static constexpr const char* PLUGIN_CLASS = PluginClass<Table>(P);
  PlatformBridge() : Table(P) {}
  // Where an Apple platform's plug-in delivers its messages.
  static void OnMessage(const std::string& messageName, const std::string& messageData) {
    Table::Receive(P, messageName, messageData);
  }
};

// The bridge a service's table gives this build's platform.
template <class Table>
using ThisPlatformsBridge = PlatformBridge<Table, Serves<Table>(CURRENT) ? CURRENT : Platform::Mock>;

// `Made`: the bridge of this build, where a service has one of another kind for its platform.
template <class Interface, class Table, class Made = ThisPlatformsBridge<Table>>
class Slot {
 public:
  static Interface& Bridge() {
    auto& holder = engine::PerRun<Holder>();
    if (!holder.bridge) holder.bridge = std::make_unique<Made>();
    return *holder.bridge;
  }
  // Replaces the bridge (none: this platform's is made again on next use).
  static void Use(std::unique_ptr<Interface> bridge) { engine::PerRun<Holder>().bridge = std::move(bridge); }

  // Sets the bridge's debug mode and says so in the service's log.
  static void SetDebugMode(bool debugMode) {
    Bridge().SetDebugMode(debugMode);
    Table::Logger().Info(debugMode ? "Set Debug Mode: <color=green>True</color>"
                                   : "Set Debug Mode: <color=red>False</color>");
  }

 private:
  struct Holder {
    std::unique_ptr<Interface> bridge;
  };
};

}  // namespace NativeBridges
