#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/AbstractRendererView.h"

// A panel: shown at once, closed after its content has faded out. Escape closes the panel opened
// last before it asks to quit.
class AbstractCanvasView : public engine::Component {
 public:
  engine::Ref<AbstractRendererView> content;
  bool isActiveOnStart = false;
  // Closes when the pointer presses outside the panel on anything but a button.
  bool closeOnPressOutside = false;
  // Takes part in the Escape order (a screen cover does not).
  bool closeOnEscape = true;
  // Raised after the panel has been deactivated.
  engine::Event<> CanvasClosed;
  // Raised after Escape or a press outside has closed the panel.
  engine::Event<> Dismissed;

  virtual void ShowView();
  virtual void CloseView();
  virtual void SetVisible(bool visible);
  void DisablePanel();
  // Closes as Escape or a press outside does, and tells so (Dismissed).
  void Dismiss();
  // Open and not closing.
  bool IsOpen() const { return open_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  // Enters or leaves the Escape order.
  void SetOpen(bool open);

 private:
  bool PressedOutside() const;

  bool open_ = false;
  int openedInFrame_ = -1;  // the press that opened the view is not a press outside it
  // Set while a close waits for the content's fade to end.
  engine::Subscription disableOnEnd_;
};
