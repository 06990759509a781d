#pragma once
// A label whose text holds keys in square brackets: localized once by the bracketed-key
// localizer (waiting for it when needed), then the component removes itself.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace LocalizeSpace {

class LocalizeUIText : public engine::Component {
 public:
  bool upperText = false;
  bool firstToUpper = false;
  engine::Ref<engine::Text> text;
  bool subscribed = false;

  void MakeLocalized();
  void FormatText();
  // Upper case when `upper`; when `firstToUpper`, lower case with the first character upper case.
  static std::string FormatText(const std::string& value, bool upper, bool firstToUpper);

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace LocalizeSpace
