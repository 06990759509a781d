#include "panels/AnimalsSearch.h"

#include "app/Definitions.h"

namespace UI::Search {

std::vector<SearchElement> AnimalsSearch::Search(const std::string& search) {
  std::vector<SearchElement> results;
  for (const ServerControl::ServerInfoObject* record : Matching(search, Definitions::IsAnimal))
    results.emplace_back(record->defaultName, record->name().value_or(""), nullptr);
  return results;
}

}  // namespace UI::Search
