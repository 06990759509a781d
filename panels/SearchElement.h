#pragma once
// One search result: the default name passed on when clicked, the name shown, and a flag.

#include <string>

#include "engine/ui/Sprite.h"

namespace UI::Search {

class SearchElement {
 public:
  static constexpr const char* INVALID_CHARACTERS = "0123456789 ";

  SearchElement(std::string defaultName, std::string name, engine::SpriteRef preview)
      : defaultName(std::move(defaultName)), name(std::move(name)), preview(std::move(preview)) {}

  std::string defaultName;
  std::string name;           // empty when the record has none
  engine::SpriteRef preview;  // a country's flag; empty for sights and animals

  // The name without leading digits and spaces (a name of only those keeps its last character):
  // what results are sorted and filed under letters by.
  std::string GetFilteredName() const;
  // Negative, zero or positive as this result sorts before, with or after `other` by the
  // current culture's order of their filtered names.
  int CompareTo(const SearchElement& other) const;
};

}  // namespace UI::Search
