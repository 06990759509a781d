#pragma once

#include "engine/Ref.h"
#include "globe/CountrySelector.h"
#include "panels/AbstractSearchType.h"

namespace UI::Search {

// Countries that have a country object in the scene, each with its flag.
class CountrySearch : public AbstractSearchType {
 public:
  explicit CountrySearch(engine::Ref<CountrySelector> countrySelector = {}) : countrySelector(std::move(countrySelector)) {}
  std::vector<SearchElement> Search(const std::string& search) override;

  engine::Ref<CountrySelector> countrySelector;
};

}  // namespace UI::Search
