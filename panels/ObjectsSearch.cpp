#include "panels/ObjectsSearch.h"

#include "app/Definitions.h"

namespace UI::Search {

std::vector<SearchElement> ObjectsSearch::Search(const std::string& search) {
  std::vector<SearchElement> results;
  for (const ServerControl::ServerInfoObject* record : Matching(search, Definitions::IsSight))
    results.emplace_back(record->defaultName, record->name().value_or(""), nullptr);
  return results;
}

}  // namespace UI::Search
