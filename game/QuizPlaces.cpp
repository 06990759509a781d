#include "game/QuizPlaces.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace FindIt {
namespace {

// The easy level asks a continent's (or the world's) largest and most populous sovereign
// countries: a quarter of them by each measure, and at least a round's worth.
constexpr std::size_t EASY_SHARE = 4, EASY_AT_LEAST = 10;

bool OnContinent(const QuizPlace& place, const std::string& continent) {
  return continent.empty() || std::find(place.continents.begin(), place.continents.end(), continent) != place.continents.end();
}

// The default names of the first `count` places in the order.
template <class Before>
std::set<std::string> Leading(std::vector<const QuizPlace*> places, std::size_t count, Before before) {
  std::sort(places.begin(), places.end(), [&](const QuizPlace* a, const QuizPlace* b) { return before(*a, *b); });
  std::set<std::string> names;
  for (std::size_t i = 0; i < std::min(count, places.size()); ++i) names.insert(places[i]->defaultName);
  return names;
}

}  // namespace

std::string QuizAsset::ContinentName(const std::string& code, const std::string& language) const {
  const auto names = continents.find(code);
  if (names == continents.end()) return code;
  for (const std::string& in : {language, std::string("EN")})
    if (const auto name = names->second.find(in); name != names->second.end() && !name->second.empty()) return name->second;
  return code;
}

QuizAsset QuizAsset::Parse(const std::string& text) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object() || !document.contains("countries") || !document["countries"].is_array())
    throw std::runtime_error("not the places asset: no \"countries\" list");
  QuizAsset asset;
  if (document.contains("continents") && document["continents"].is_object())
    for (const auto& [code, names] : document["continents"].items()) {
      if (!names.is_object()) continue;
      for (const auto& [language, name] : names.items())
        if (name.is_string()) asset.continents[code][language] = name.get<std::string>();
    }
  std::vector<QuizPlace>& places = asset.countries;
  for (const nlohmann::json& entry : document["countries"]) {
    if (!entry.is_object() || !entry.value("default_name", nlohmann::json()).is_string()) continue;
    QuizPlace place;
    place.defaultName = entry["default_name"].get<std::string>();
    if (entry.contains("continents") && entry["continents"].is_array())
      for (const nlohmann::json& code : entry["continents"])
        if (code.is_string()) place.continents.push_back(code.get<std::string>());
    if (entry.contains("subregion") && entry["subregion"].is_string()) place.subregion = entry["subregion"];
    if (entry.contains("population") && entry["population"].is_number()) place.population = entry["population"];
    if (entry.contains("area") && entry["area"].is_number()) place.area = entry["area"];
    place.sovereign = entry.value("sovereign", nlohmann::json(false)) == true;
    places.push_back(std::move(place));
  }
  return asset;
}

QuizAsset QuizAsset::ReadShipped() {
  const auto file = engine::Resources::Root().parent_path() / PATH;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("no places for the game: " + file.string() + " is missing");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return Parse(text.str());
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("no places for the game: ") + error.what());
    return {};
  }
}

std::set<std::string> EasyCountries(const std::vector<QuizPlace>& places, const std::string& continent) {
  std::vector<const QuizPlace*> sovereign;
  for (const QuizPlace& place : places)
    if (place.sovereign && OnContinent(place, continent)) sovereign.push_back(&place);
  const std::size_t count = std::max(sovereign.size() / EASY_SHARE, EASY_AT_LEAST);
  std::set<std::string> easy = Leading(sovereign, count, [](const QuizPlace& a, const QuizPlace& b) { return a.area > b.area; });
  easy.merge(Leading(sovereign, count, [](const QuizPlace& a, const QuizPlace& b) { return a.population > b.population; }));
  return easy;
}

std::vector<std::string> WrongChoices(const std::vector<QuizPlace>& places, const std::string& place, std::size_t count,
                                      std::mt19937& random, const std::function<bool(const std::string&)>& named) {
  const auto asked = std::find_if(places.begin(), places.end(), [&](const QuizPlace& p) { return p.defaultName == place; });
  const QuizPlace none;
  const QuizPlace& of = asked == places.end() ? none : *asked;
  // Nearer first: the same part of the world, then a continent shared, then any.
  const auto nearness = [&](const QuizPlace& other) {
    if (!of.subregion.empty() && other.subregion == of.subregion) return 0;
    for (const std::string& continent : other.continents)
      if (std::find(of.continents.begin(), of.continents.end(), continent) != of.continents.end()) return 1;
    return 2;
  };
  std::vector<std::vector<std::string>> rings(3);
  for (const QuizPlace& other : places)
    if (other.defaultName != place && other.sovereign && (!named || named(other.defaultName)))
      rings[nearness(other)].push_back(other.defaultName);
  std::vector<std::string> chosen;
  for (auto& ring : rings) {
    std::shuffle(ring.begin(), ring.end(), random);
    for (std::size_t i = 0; i < ring.size() && chosen.size() < count; ++i) chosen.push_back(ring[i]);
  }
  return chosen;
}

std::vector<std::string> CountryPool(const std::vector<QuizPlace>& places, const std::string& continent, Level level,
                                     const std::function<bool(const std::string&)>& named) {
  const std::set<std::string> easy = level == Level::Easy ? EasyCountries(places, continent) : std::set<std::string>{};
  std::vector<std::string> pool;
  for (const QuizPlace& place : places) {
    if (!OnContinent(place, continent) || (level == Level::Easy && !easy.count(place.defaultName))) continue;
    if (named && !named(place.defaultName)) continue;
    pool.push_back(place.defaultName);
  }
  return pool;
}

}  // namespace FindIt
