#pragma once
// Names close to a query that found nothing ("Frnace" → France): the query against the start of
// each name, letter slips counted as the culture folds case.

#include <cstddef>
#include <string>
#include <vector>

#include "panels/SearchElement.h"

namespace UI::Search {

// At most `count` of `candidates`, closest first: those whose name or default name begins with
// something within one slip (a letter wrong, missing, extra or two swapped) per three letters
// of the query. A query of fewer than three letters, or of more than forty, finds none.
std::vector<SearchElement> ClosestNames(const std::string& query, const std::vector<SearchElement>& candidates,
                                        std::size_t count, const std::string& locale);

}  // namespace UI::Search
