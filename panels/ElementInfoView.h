#pragma once
// One row of an information panel: two texts for a summary row, one for a fact row.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Text.h"

class ElementInfoView : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> texts;
  // Space above and below the tallest text, when the row sizes itself to its texts.
  float padding = 4;

  // Hides the row when the first string is absent or empty; else shows it with text j set to
  // string j (the empty string past the last one).
  void SetLocalization(const std::vector<std::optional<std::string>>& strings);

 protected:
  // A row with a layout element grows with its wrapped texts.
  void OnUpdate() override;
};
