#include "panels/CountrySearch.h"

#include <unordered_map>

#include "app/Definitions.h"

namespace UI::Search {

std::vector<SearchElement> CountrySearch::Search(const std::string& search) {
  std::vector<SearchElement> results;
  const auto records = Matching(search, Definitions::IsCountry);
  if (records.empty() || !countrySelector) return results;
  // The first country object of each default name.
  std::unordered_map<std::string, const CountryData*> countries;
  for (const auto& country : countrySelector->CountriesData())
    if (country) countries.emplace(country->defaultName, country.Get());
  for (const ServerControl::ServerInfoObject* record : records) {
    auto found = countries.find(record->defaultName);
    if (found == countries.end()) continue;
    results.emplace_back(record->defaultName, record->name().value_or(""), found->second->previewSprite);
  }
  return results;
}

}  // namespace UI::Search
