#include "config/targeting/AcsObjectSwitcher_Int.h"

namespace TargetingAcs {

void AcsObjectSwitcher_Int::OnEnable() {
  isInt = true;
  ListenWhileEnabled(onIntParse, [this](int number) {
    for (AcsGO_Int& object : sceneObjects) object.SetActive(true, number);
  });
}

}  // namespace TargetingAcs
