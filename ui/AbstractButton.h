#pragma once
// The base of every button of the program: calls OnButtonClicked for each click of its button.

#include "engine/Component.h"
#include "engine/ui/Button.h"

class AbstractButton : public engine::Component {
 public:
  // The button; when not set, the button on the same object.
  engine::Ref<engine::Button> button;

 protected:
  // Wires the click; a missing button raises a null-reference error and stays unwired.
  void OnCreate() override;
  virtual void OnButtonClicked() = 0;
};

namespace GameDev::Extensions {

// The same contract, always with the button on the same object.
class AbstractButtonView : public engine::Component {
 protected:
  void OnCreate() override;
  virtual void OnButtonClicked() = 0;

 private:
  engine::Ref<engine::Button> button_;
};

}  // namespace GameDev::Extensions
