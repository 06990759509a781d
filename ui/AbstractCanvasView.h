#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "ui/AbstractRendererView.h"

// A panel: shown at once, closed after its content has faded out.
class AbstractCanvasView : public engine::Component {
 public:
  engine::Ref<AbstractRendererView> content;
  bool isActiveOnStart = false;
  // Raised after the panel has been deactivated.
  engine::Event<> CanvasClosed;

  virtual void ShowView();
  virtual void CloseView();
  virtual void SetVisible(bool visible);
  void DisablePanel();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // Set while a close waits for the content's fade to end.
  engine::Subscription disableOnEnd_;
};
