#pragma once
// The check box of the ocean and sea names: shows or hides their group and remembers the state.

#include "content/GlobeObjectsView.h"
#include "ui/AbstractCheckbox.h"

class OceansNameCheckbox : public AbstractCheckbox {
 public:
  engine::Ref<GlobeObjectsView> oceans;

  void SetState(bool state) override;

 protected:
  void OnStart() override;
  void SetStateAction(bool state) override;
};
