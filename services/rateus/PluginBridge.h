#pragma once

#include <string>
#include <vector>

#include "engine/NativePlugins.h"
#include "services/rateus/INativeBridge.h"

namespace ReviewsManager {

// Calls the static methods of a review plug-in class through the host's plug-in interface; its
// answers come back through a JavaMessageHandler.
class PluginBridge : public INativeBridge {
 public:
  static constexpr const char* ACTIVATE = "setDelegateHandler";
  static constexpr const char* SHOW_REVIEW = "showReview";
  static constexpr const char* IS_REVIEW_READY_TO_SHOW = "isReviewReadyToShow";

  class JavaMessageHandler : public engine::NativeCallback {
   public:
    void OnMessage(const std::string& messageName, const std::string& messageData) override;
  };

  void Activate(const std::string& objectName, const std::string& handlerName) override;
  void ShowReview() override;
  bool IsReviewReadyToShow() override;

 protected:
  PluginBridge(std::string prefix, std::string className);

 private:
  void Line(const std::string& text) const;

  std::string prefix_;
  std::string className_;
  bool debugMode_;
};

// The Android review plug-in.
class AndroidBridge : public PluginBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.lumo.reviewsmanager.ReviewsManager";
  AndroidBridge() : PluginBridge("Call Android. ", PLUGIN_CLASS) {}
};

// The desktop's own review prompt: a window with a grown-up check before the review page.
class DesktopBridge : public PluginBridge {
 public:
  static constexpr const char* PLUGIN_CLASS = "terrella.desktop.Reviews";
  DesktopBridge() : PluginBridge("Call Desktop. ", PLUGIN_CLASS) {}
};

}  // namespace ReviewsManager
