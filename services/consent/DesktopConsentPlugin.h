#pragma once
// The desktop's consent plug-in: shows the consent window on every run until it is accepted,
// stores the acceptance in the preference store, supplies the three addresses from the
// deployment settings, and sends its messages as a platform's consent plug-in would. The
// desktop has no accounts, so there is no registration policy.

#include <memory>

#include "engine/Event.h"
#include "engine/NativePlugins.h"

namespace GDPRController {

class DesktopConsentPlugin : public engine::NativePlugin {
 public:
  static constexpr const char* ACCEPTED_KEY = "desktop_policy_accepted";

  void Call(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;
  bool CallBool(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;
  std::string CallString(const std::string& method, const std::vector<engine::NativeValue>& arguments) override;

 private:
  static bool IsAccepted();
  void Send(const std::string& messageName, const std::string& messageData = "");
  void Show();
  void Accept();

  std::shared_ptr<engine::NativeCallback> callback_;
  engine::Subscription accepted_;
};

}  // namespace GDPRController
