#pragma once

#include "panels/AbstractSearchType.h"

namespace UI::Search {

// Sights, without a preview.
class ObjectsSearch : public AbstractSearchType {
 public:
  std::vector<SearchElement> Search(const std::string& search) override;
};

}  // namespace UI::Search
