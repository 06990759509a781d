#pragma once

#include "engine/Component.h"

namespace engine {

// Makes its element as high as its layout's (or its text's) preferred height, keeping the top
// edge where the pivot puts it.
class ContentSizeFitter : public Component {
 public:
  bool fitVertical = true;
  void Fit();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
