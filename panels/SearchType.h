#pragma once

namespace UI::Search {

// What the search finds; only the first three have a search and an information panel.
enum class SearchType { Country = 0, Objects = 1, Animals = 2, Peoples = 3, Flora = 4 };

}  // namespace UI::Search
