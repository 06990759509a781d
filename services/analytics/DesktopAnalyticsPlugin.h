#pragma once
// The desktop's analytics plug-in: every call it takes becomes a record of the local journal,
// unless the journal is switched off (by the command line or the deployment setting), when it
// takes the calls and keeps nothing.

#include <functional>
#include <memory>

#include "engine/NativePlugins.h"
#include "services/analytics/AnalyticsJournal.h"

namespace AnalyticsManager {

class DesktopAnalyticsPlugin : public engine::NativePlugin {
 public:
  // `enabled` is asked at each call, so a setting read later still counts.
  DesktopAnalyticsPlugin(std::unique_ptr<AnalyticsJournal> journal, std::function<bool()> enabled);
  void Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;

 private:
  std::unique_ptr<AnalyticsJournal> journal_;
  std::function<bool()> enabled_;
};

}  // namespace AnalyticsManager
