#pragma once

#include <memory>

#include "globe/NightModeInfo.h"
#include "ui/AbstractButton.h"

// Toggles night mode and plays the opening click.
class NightmodeButton : public AbstractButton {
 public:
  std::shared_ptr<NightModeInfo> nightModeAsset;

 protected:
  void OnButtonClicked() override;
};
