#pragma once
// What a child explores beside the game: the layers looked at and the continents on which a
// country was opened; raises their milestones once every one has been.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/QuizPlaces.h"

namespace FindIt {

class ExplorationProgress : public engine::Component {
 public:
  static constexpr const char* LAYERS_KEY = "explored.layers";
  static constexpr const char* CONTINENTS_KEY = "explored.continents";

  QuizAsset places;                 // the continent of each country
  std::vector<std::string> layers;  // every layer's name

  void LayerSeen(const std::string& layer);
  void CountryOpened(const std::string& country);

 protected:
  void OnCreate() override;
};

}  // namespace FindIt
