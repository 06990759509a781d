// The rules of "Find it!": a tap is judged against the country's shape on the sphere, distances
// are great-circle kilometres, a round asks each place once, and the easy level asks only
// large, sovereign countries.

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "content/WorldAsset.h"
#include "game/QuizPlaces.h"
#include "game/QuizRound.h"
#include "game/SphereRegion.h"

using namespace FindIt;
using WorldData::SurfacePoint;

namespace {

const WorldData::WorldAsset& World() {
  static const WorldData::WorldAsset world =
      *WorldData::WorldAsset::Load(std::filesystem::path(TERRELLA_ASSETS_DIR) / WorldData::WorldAsset::PATH);
  return world;
}

SphereRegion RegionOf(const std::string& name) {
  for (const auto& country : World().countries)
    if (country.defaultName == name) return SphereRegion(country);
  ADD_FAILURE() << "no shape for " << name;
  return {};
}

QuizAsset Places() {
  std::ifstream in(std::filesystem::path(TERRELLA_ASSETS_DIR) / QuizAsset::PATH);
  std::stringstream text;
  text << in.rdbuf();
  return QuizAsset::Parse(text.str());
}

TEST(FindItRules, ATapIsInsideACountryExactlyWhenItsShapeHoldsIt) {
  const struct {
    const char* country;
    float latitude, longitude;
    bool inside;
    const char* what;
  } taps[] = {
      {"Kenya", -1.29f, 36.82f, true, "Nairobi"},
      {"Kenya", 2.05f, 45.32f, false, "Mogadishu, across the border"},
      {"Kenya", -4.2f, 41.0f, false, "the Indian Ocean off its coast"},
      {"France", 48.52f, 7.60f, true, "near the Rhine, on the French side"},
      {"France", 48.52f, 8.05f, false, "near the Rhine, on the German side"},
      {"Germany", 48.52f, 8.05f, true, "the same tap for Germany"},
      {"Spain", 42.0f, -6.9f, true, "near the Portuguese border, in Spain"},
      {"Spain", 41.6f, -7.6f, false, "near the Spanish border, in Portugal"},
      {"Russia", 67.0f, 172.0f, true, "Chukotka, west of the antimeridian"},
      {"Russia", 66.0f, -171.0f, true, "Chukotka, east of the antimeridian"},
      {"United States", 65.3f, -164.0f, true, "the Seward Peninsula, Alaska, across the strait"},
      {"Russia", 65.3f, -164.0f, false, "the same tap for Russia"},
      {"Fiji", -18.0f, 178.1f, true, "Viti Levu"},
      {"Fiji", -16.8f, -179.95f, true, "Taveuni, across the antimeridian"},
      {"Japan", 43.06f, 141.35f, true, "Sapporo, on Hokkaido"},
      {"Japan", 33.0f, 131.0f, true, "Kyushu"},
      {"Japan", 38.0f, 145.0f, false, "the Pacific east of Japan"},
      {"Indonesia", -8.4f, 115.2f, true, "Bali"},
      {"United Kingdom", 54.6f, -5.9f, true, "Belfast, on the island of Ireland"},
      {"Ireland", 54.6f, -5.9f, false, "the same tap for Ireland"},
      {"Italy", 40.0f, 9.0f, true, "Sardinia"},
      {"Antarctica", -85.0f, 40.0f, true, "near the South Pole"},
  };
  for (const auto& tap : taps) {
    EXPECT_EQ(RegionOf(tap.country).Contains(SurfacePoint(tap.latitude, tap.longitude, 3)), tap.inside)
        << tap.country << ": " << tap.what;
  }
}

TEST(FindItRules, ASphericalTriangleAcrossTheAntimeridianHoldsWhatLiesBetweenItsCorners) {
  // A small triangle from 179° E to 179° W: flat longitudes would make it span the globe.
  const SphereRegion region({SurfacePoint(-1, 179, 1), SurfacePoint(-1, -179, 1), SurfacePoint(1, 180, 1)}, {0, 1, 2});
  EXPECT_TRUE(region.Contains(SurfacePoint(-0.5f, 180, 1)));
  EXPECT_TRUE(region.Contains(SurfacePoint(-0.5f, -179.6f, 1)));
  EXPECT_FALSE(region.Contains(SurfacePoint(-0.5f, 0, 1)));
  EXPECT_FALSE(region.Contains(SurfacePoint(0.5f, 0, 1))) << "nor its antipode";
  EXPECT_FALSE(region.Contains(SurfacePoint(-0.5f, 178.5f, 1)));
}

TEST(FindItRules, DistancesAreGreatCircleKilometres) {
  const struct {
    float lat1, lon1, lat2, lon2, km;
    const char* what;
  } pairs[] = {
      {48.8566f, 2.3522f, 51.5074f, -0.1278f, 344, "Paris – London"},
      {40.7128f, -74.0060f, 34.0522f, -118.2437f, 3936, "New York – Los Angeles"},
      {-33.8688f, 151.2093f, 35.6762f, 139.6503f, 7826, "Sydney – Tokyo"},
      {-18.14f, 178.44f, -14.28f, -170.70f, 1236, "Suva – Apia, across the antimeridian"},
      {0, 0, 0, 180, 20015, "half the equator"},
      {10, 20, 10, 20, 0, "one place"},
  };
  for (const auto& p : pairs)
    EXPECT_NEAR(GreatCircleKm(SurfacePoint(p.lat1, p.lon1, 1), SurfacePoint(p.lat2, p.lon2, 5)), p.km, 2) << p.what;
}

TEST(FindItRules, AMissSaysHowFarTheTapWasFromTheNearestPartOfThePlace) {
  const SphereRegion kenya = RegionOf("Kenya");
  EXPECT_EQ(kenya.DistanceKm(SurfacePoint(-1.29f, 36.82f, 1)), 0) << "inside";
  // Kampala lies about 120 km west of the Kenyan border, Cairo about 3,000 km north of it.
  EXPECT_NEAR(kenya.DistanceKm(SurfacePoint(0.35f, 32.58f, 1)), 120, 40);
  EXPECT_NEAR(kenya.DistanceKm(SurfacePoint(30.04f, 31.24f, 1)), 3000, 250);
}

TEST(FindItRules, ARoundAsksTenPlacesOfItsPoolEachOnce) {
  std::mt19937 random(7);
  std::vector<std::string> pool;
  for (int i = 0; i < 30; ++i) pool.push_back(std::string("P").append(std::to_string(i % 20)));  // twice each
  QuizRound round(pool, random);
  ASSERT_EQ(round.Count(), QuizRound::QUESTIONS);
  const std::set<std::string> asked(round.Questions().begin(), round.Questions().end());
  EXPECT_EQ(asked.size(), round.Questions().size()) << "no repeats";
  for (int i = 0; !round.Finished(); ++i) {
    EXPECT_EQ(round.Index(), i);
    round.Give(i % 3 != 0, i % 3 != 0 ? 0 : 500);
  }
  EXPECT_EQ(round.Score(), 6);
  EXPECT_EQ(round.Missed(), (std::vector<std::string>{round.Questions()[0], round.Questions()[3], round.Questions()[6],
                                                      round.Questions()[9]}));
  EXPECT_EQ(round.Current(), "");
  round.Give(true, 0);
  EXPECT_EQ(round.Score(), 6) << "nothing after the end";
  EXPECT_EQ(QuizRound({"A", "B", "A"}, random).Count(), 2) << "a small pool asks what it has";
}

TEST(FindItRules, ThePoolKeepsToTheContinentTheLevelAndWhatTheLanguageNames) {
  const QuizAsset asset = Places();
  ASSERT_GT(asset.countries.size(), 240u);
  EXPECT_EQ(asset.continents.size(), 6u);
  EXPECT_EQ(asset.ContinentName("002", "FR"), "Afrique");
  EXPECT_EQ(asset.ContinentName("002", "XX"), "Africa");
  const auto has = [](const std::vector<std::string>& pool, const char* name) {
    return std::find(pool.begin(), pool.end(), name) != pool.end();
  };
  const auto all = [](const std::string&) { return true; };
  const auto easyWorld = CountryPool(asset.countries, "", Level::Easy, all);
  EXPECT_TRUE(has(easyWorld, "Kenya") && has(easyWorld, "Japan") && has(easyWorld, "Brazil"));
  EXPECT_FALSE(has(easyWorld, "Luxembourg") || has(easyWorld, "Greenland") || has(easyWorld, "Antarctica"))
      << "small or not sovereign";
  EXPECT_GE(easyWorld.size(), 50u);
  EXPECT_LE(easyWorld.size(), 100u);
  const auto hardEurope = CountryPool(asset.countries, "150", Level::Hard, all);
  EXPECT_TRUE(has(hardEurope, "France") && has(hardEurope, "Luxembourg") && has(hardEurope, "Russia"));
  EXPECT_FALSE(has(hardEurope, "Kenya"));
  for (const char* code : {"002", "003", "005", "142", "150", "009"})
    EXPECT_GE(CountryPool(asset.countries, code, Level::Easy, all).size(), 10u) << code << " fills a round on the easy level";
  const auto named = CountryPool(asset.countries, "", Level::Hard, [](const std::string& name) { return name == "Peru"; });
  EXPECT_EQ(named, std::vector<std::string>{"Peru"});
  EXPECT_THROW(QuizAsset::Parse("[1, 2]"), std::runtime_error);
}

TEST(FindItRules, TheWrongChoicesOfAQuestionComeFromThePlacesPartOfTheWorld) {
  const QuizAsset asset = Places();
  std::map<std::string, const QuizPlace*> byName;
  for (const QuizPlace& place : asset.countries) byName[place.defaultName] = &place;
  std::mt19937 random(11);
  const auto all = [](const std::string&) { return true; };
  for (const char* country : {"Kenya", "Peru", "Japan", "France"}) {
    const auto wrong = WrongChoices(asset.countries, country, 3, random, all);
    ASSERT_EQ(wrong.size(), 3u) << country;
    EXPECT_EQ(std::set<std::string>(wrong.begin(), wrong.end()).size(), 3u) << country;
    for (const std::string& other : wrong) {
      EXPECT_NE(other, country);
      EXPECT_EQ(byName.at(other)->subregion, byName.at(country)->subregion) << country << " and " << other;
      EXPECT_TRUE(byName.at(other)->sovereign) << other;
    }
  }
  // Australia and New Zealand alone make their part of the world: the rest come from Oceania.
  const auto nearAustralia = WrongChoices(asset.countries, "Australia", 3, random, all);
  ASSERT_EQ(nearAustralia.size(), 3u);
  EXPECT_EQ(nearAustralia[0], "New Zealand");
  for (const std::string& other : nearAustralia) EXPECT_EQ(byName.at(other)->continents.front(), "009") << other;
}

}  // namespace
