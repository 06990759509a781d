#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"

// Raises OnPopupCall when Escape goes down, so that the quit pop-up asks first.
class QuitManager : public engine::Component {
 public:
  static constexpr engine::Key callKey = engine::Key::Escape;
  // Raised when the user asks to quit without a direct exit.
  static engine::Event<>& OnPopupCall();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};
