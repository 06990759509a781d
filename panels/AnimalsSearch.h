#pragma once

#include "panels/AbstractSearchType.h"

namespace UI::Search {

// Animals, without a preview.
class AnimalsSearch : public AbstractSearchType {
 public:
  std::vector<SearchElement> Search(const std::string& search) override;
};

}  // namespace UI::Search
