#pragma once
// Follows a terms panel's opening with a canvas group's opacity (or its inverse).

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "services/consent/TOSPanelDynamic.h"

class AlphaPanelDynamic : public engine::Component {
 public:
  bool isInverse = false;
  engine::Ref<engine::CanvasGroup> targetCanvasGroup;
  engine::Ref<TOSPanelDynamic> dynamicPanel;
  float intensity = 1;
  float alpha = 0;

  void OnValueChanged(float value);

 protected:
  void OnEnable() override;
};
