#pragma once
// The check box of the country names: shows or hides their group and remembers the state.

#include "content/GlobeObjectsView.h"
#include "ui/AbstractCheckbox.h"

class CountryNameCheckbox : public AbstractCheckbox {
 public:
  engine::Ref<GlobeObjectsView> countriesView;

  void SetState(bool state) override;

 protected:
  void OnStart() override;
  void SetStateAction(bool state) override;
};
