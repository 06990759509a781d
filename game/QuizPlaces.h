#pragma once
// What a round may ask: the places of the game's asset (assets/world/regions.json, made by the
// content tool) with their continents, part of the world and size, and the choice of those a
// round draws from.

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace FindIt {

enum class Level { Easy, Hard };

struct QuizPlace {
  std::string defaultName;
  std::vector<std::string> continents;  // CLDR region codes ("002" Africa, …)
  std::string subregion;                // where the wrong choices of a question come from
  double population = 0, area = 0;      // people, km²
  bool sovereign = false;
};

struct QuizAsset {
  static constexpr const char* PATH = "world/regions.json";  // under the assets folder

  std::vector<QuizPlace> countries;
  // The continents a round can keep to: CLDR region code → language code → name.
  std::map<std::string, std::map<std::string, std::string>> continents;

  // The continent's name in the language (English when it has none there).
  std::string ContinentName(const std::string& code, const std::string& language) const;
  // The asset of a text; throws std::runtime_error when it is not the asset.
  static QuizAsset Parse(const std::string& text);
  // The shipped asset (beside the resource root); empty, logged, when it is missing or broken.
  static QuizAsset ReadShipped();
};

// The large, well-known countries of the continent (of the world when empty): the sovereign ones
// among its largest or most populous.
std::set<std::string> EasyCountries(const std::vector<QuizPlace>& places, const std::string& continent);

// The default names a round draws from: on the continent (anywhere when empty), the easy ones
// only on the easy level, and only those `named` says the catalogue names in the language.
std::vector<std::string> CountryPool(const std::vector<QuizPlace>& places, const std::string& continent, Level level,
                                     const std::function<bool(const std::string&)>& named);

// Up to `count` other places named in the language for a question about `place`: from its part
// of the world first, then its continent, then anywhere, so the choice teaches; in a random order.
std::vector<std::string> WrongChoices(const std::vector<QuizPlace>& places, const std::string& place, std::size_t count,
                                      std::mt19937& random, const std::function<bool(const std::string&)>& named);

}  // namespace FindIt
