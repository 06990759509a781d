#include "ui/SoundValueEdit.h"

#include "ui/AudioController.h"

namespace AudioManagement {

void SoundValueEdit::OnStart() {
  if (AudioController* controller = AudioController::Instance()) controller->Add({audioSource, maxValue});
}

}  // namespace AudioManagement
