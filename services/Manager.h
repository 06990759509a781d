#pragma once
// The advertising service. This build carries no advertising plug-in, so it shows nothing and
// raises nothing; it exists so that start-up, and the listeners of its two events, find it.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Lumo {

class Manager : public engine::Component {
 public:
  // Full-screen content will appear / has disappeared.
  static engine::Event<>& OnFullScreenContentWillPresent();
  static engine::Event<>& OnFullScreenContentDismissed();

 protected:
  void OnCreate() override;
};

}  // namespace Lumo
