#pragma once
// The "read aloud" switch of the settings: shows or hides every speaker button and remembers it.

#include "ui/AbstractCheckbox.h"

class ReadAloudCheckbox : public AbstractCheckbox {
 protected:
  void OnStart() override;
  void SetStateAction(bool state) override;
};
