#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Animator.h"

// A pop-up panel: shown and closed with its animator, each told to the usage reports. It closes
// itself when created, and Escape closes it when it is the top-most open panel.
class ViewPopup : public engine::Component {
 public:
  static constexpr const char* EVENT = "Event";
  static constexpr const char* KEY_EVENT = "Pop-up";
  static constexpr const char* NAME_EVENT_SHOW_POPUP = "Show";
  static constexpr const char* NAME_EVENT_CLOSE_POPUP = "Close";
  static constexpr const char* ANIMATOR_ACTIVE_KEY = "IsActive";
  // True on showing, false on closing.
  static engine::Event<bool>& OnShowPopup();
  engine::Ref<engine::Animator> settingsPanelAnimator;

  void Show();
  void Close();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  static void Report(bool shown);
};
