#include "panels/SearchElement.h"

#include <cstring>

#include "engine/Culture.h"
#include "engine/Device.h"

namespace UI::Search {

std::string SearchElement::GetFilteredName() const {
  // NOTE: the dropped characters are ASCII, so a byte that is one is a whole character.
  std::size_t first = 0;
  while (name.size() - first > 1 && std::strchr(INVALID_CHARACTERS, name[first]) != nullptr && name[first] != '\0')
    ++first;
  return name.substr(first);
}

int SearchElement::CompareTo(const SearchElement& other) const {
  return engine::Culture::Compare(GetFilteredName(), other.GetFilteredName(), engine::Device::CultureName());
}

}  // namespace UI::Search
