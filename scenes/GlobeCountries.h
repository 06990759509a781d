#pragma once
// The countries on the globe (their shapes, borders, labels and flags, from the world asset),
// the names of the oceans and seas, and the two selectors that focus a country or an object.

#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

class CountrySelector;
class ObjectSelector;

namespace scenes {

struct Countries {
  engine::Ref<CountrySelector> countrySelector;
  engine::Ref<ObjectSelector> objectSelector;
  engine::Ref<engine::SceneObject> countryNames, waterNames;  // the two groups of labels
};

// Builds under `earth` (a globe of `radius` about the origin). Without a readable world asset
// (logged) the globe has no countries, and the selectors still stand.
Countries BuildCountries(engine::SceneObject& earth, float radius, std::vector<engine::Ref<engine::SceneObject>> objects);

}  // namespace scenes
