#pragma once
// Enlarges a label's font on Chinese devices, where ideographs read small at Latin sizes.

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace LocalizeSpace {

class UILocalize;

class UpSizeTextToCN : public engine::Component {
 public:
  int plusSizeFont = 0;
  engine::Ref<engine::Text> text;
  engine::Ref<UILocalize> uILocalize;

 protected:
  void OnStart() override;
};

}  // namespace LocalizeSpace
