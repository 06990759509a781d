#include "config/targeting/AcsToggleController.h"

#include <algorithm>

#include "engine/Log.h"

namespace TargetingAcs {

void AcsToggleController::OnCreate() {
  for (AcsToggleObject& entry : toggleObjects) {
    if (std::find(numbers.begin(), numbers.end(), entry.ElemNumber) != numbers.end())
      engine::Log::Error("Toggles have the same number: " + std::to_string(entry.ElemNumber));
    numbers.push_back(entry.ElemNumber);
    if (entry.Toggle) entry.Toggle->SetGroup(toggleGroup.Get());
    entry.SetActive(false, entry.ElemNumber);
  }
}

void AcsToggleController::OnEnable() {
  isInt = true;
  ListenWhileEnabled(onIntParse, [this](int number) { Choose(number); });
}

void AcsToggleController::Choose(int number) {
  toggleObject = nullptr;
  for (AcsToggleObject& entry : toggleObjects)
    if (entry.ElemNumber == number) {
      toggleObject = &entry;
      break;
    }
  if (!toggleObject && number == 0 && !toggleObjects.empty()) toggleObject = &toggleObjects.front();
  if (!toggleObject) return;
  if (toggleObject->Toggle) toggleObject->Toggle->SetIsOn(true);
  toggleObject->SetActive(true, number);
}

}  // namespace TargetingAcs
