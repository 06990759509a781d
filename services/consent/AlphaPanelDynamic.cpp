#include "services/consent/AlphaPanelDynamic.h"

void AlphaPanelDynamic::OnEnable() {
  if (dynamicPanel) ListenWhileEnabled(dynamicPanel->onValueChanged, [this](float value) { OnValueChanged(value); });
  if (targetCanvasGroup) alpha = targetCanvasGroup->alpha;
}

void AlphaPanelDynamic::OnValueChanged(float value) {
  alpha = intensity * value;
  if (targetCanvasGroup) targetCanvasGroup->alpha = isInverse ? 1 - alpha : alpha;
}
