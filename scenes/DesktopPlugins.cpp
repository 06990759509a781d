#include "scenes/DesktopPlugins.h"

#include "config/DeploymentSettings.h"
#include "engine/NativePlugins.h"
#include "services/analytics/DesktopAnalyticsPlugin.h"
#include "services/analytics/NativeBridge.h"
#include "services/consent/DesktopConsentPlugin.h"
#include "services/consent/NativeBridge.h"
#include "services/rateus/DesktopReviewPlugin.h"
#include "services/rateus/NativeBridge.h"

namespace scenes {

void InstallDesktopPlugins(const DesktopPluginOptions& options) {
  using namespace AnalyticsManager;
  const bool wanted = options.analyticsJournal;
  engine::NativePlugins::Install(
      DesktopBridge::PLUGIN_CLASS,
      std::make_shared<DesktopAnalyticsPlugin>(
          std::make_unique<AnalyticsJournal>(options.dataDir / AnalyticsJournal::FILE_NAME),
          [wanted] { return wanted && DeploymentSettings::Get().analyticsJournal; }));
  engine::NativePlugins::Install(GDPRController::DesktopBridge::PLUGIN_CLASS,
                                 std::make_shared<GDPRController::DesktopConsentPlugin>());
  engine::NativePlugins::Install(ReviewsManager::DesktopBridge::PLUGIN_CLASS,
                                 std::make_shared<ReviewsManager::DesktopReviewPlugin>());
}

}  // namespace scenes
