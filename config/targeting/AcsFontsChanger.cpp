#include "config/targeting/AcsFontsChanger.h"

#include "engine/Log.h"

namespace TargetingAcs {

void AcsFontsChanger::OnEnable() {
  if (!text) text = Owner().GetComponent<engine::Text>();
  isString = true;
  ListenWhileEnabled(onStringParse, [this](const std::string&) { ChangeFont(); });
}

void AcsFontsChanger::ChangeFont() {
  if (pathToFont.empty()) {
    engine::Log::Error("Path is null or Empty");
    return;
  }
  const int number = ParceInt(pathToFont);
  if (number > static_cast<int>(acsFonts.size())) {
    engine::Log::Error("Number is bigger than elements in the container, try using 0");
    PutFont(0);
  }
  PutFont(number);
}

void AcsFontsChanger::PutFont(int number) {
  if (!text) return;
  for (const AcsFont& font : acsFonts)
    if (font.ElementNumber == number) {
      text->font = font.Font;
      return;
    }
}

}  // namespace TargetingAcs
