#pragma once
// The bracketed-key label that, on an Arabic device, hands its localized text to an ArabicText
// on the same object, which shapes it and writes it right to left.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace LocalizeSpace {

class LocalizeUITextWithArabicSupport : public engine::Component {
 public:
  bool upperText = false;
  bool firstToUpper = false;
  engine::Ref<engine::Text> text;
  bool subscribed = false;

  void MakeLocalized();
  void MakeLocalize();
  std::string FormatText(const std::string& value) const;
  void FormatText();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace LocalizeSpace
