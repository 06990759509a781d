/*
 * Keeps each layer seen and each continent of an opened country through Milestones, and raises the
 * matching milestone when the kept names cover the whole set.
 */
#include "game/ExplorationProgress.h"

#include <algorithm>

#include "game/Milestones.h"
#include "globe/CountrySelector.h"

namespace FindIt {

void ExplorationProgress::OnCreate() {
  Listen(CountrySelector::onSelectCountry(), [this](const std::string& country) { CountryOpened(country); });
}

void ExplorationProgress::LayerSeen(const std::string& layer) {
  Milestones::Keep(LAYERS_KEY, layer);
  // An unfilled list of layers raises nothing.
  if (!layers.empty() && Milestones::KeptAll(LAYERS_KEY, layers)) Milestones::onReached().Raise(Milestones::EVERY_LAYER);
}

void ExplorationProgress::CountryOpened(const std::string& country) {
  const auto place = std::find_if(places.countries.begin(), places.countries.end(),
                                  [&](const QuizPlace& p) { return p.defaultName == country; });
  // A name that is not among the quiz's countries changes nothing.
  if (place == places.countries.end()) return;
  // A country on two continents counts for both, and they are kept before the check so that this
  // opening can complete the set.
  for (const std::string& continent : place->continents) Milestones::Keep(CONTINENTS_KEY, continent);
  std::vector<std::string> continents;
  for (const auto& [code, names] : places.continents) continents.push_back(code);
  if (!continents.empty() && Milestones::KeptAll(CONTINENTS_KEY, continents))
    Milestones::onReached().Raise(Milestones::COUNTRY_ON_EVERY_CONTINENT);
}

}  // namespace FindIt
