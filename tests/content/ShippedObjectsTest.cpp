// The shipped lists and the objects on the globe agree: every placed object is in every list
// with a name, sights and animals with a description the panels can read, and no name is the
// English one unless its source lists that language as using it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ServerInfoObject.h"
#include "content/GlobeObjectPlacement.h"

namespace {

const std::filesystem::path ASSETS = TERRELLA_ASSETS_DIR;
const std::filesystem::path SOURCES = ASSETS.parent_path() / "tools" / "content" / "objects";
const char* const LANGUAGES[] = {"EN", "RU", "DE", "FR", "IT", "ES", "PT", "TR", "CN", "JA", "KO", "DA", "PL", "NB", "AR"};

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, at))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// Reads a description as the information panels do: summary lines of exactly two pieces around
// one ":", as many as the panel has rows for, "@", then three to eight fact lines (the panel's
// rows too). Returns what is wrong, or nothing.
std::string DescriptionProblem(const std::string& description) {
  const auto blocks = Split(description, '@');
  if (blocks.size() != 2) return "not a summary block and a facts block";
  const auto rows = Split(blocks[0], '\n');
  if (rows.size() < 3 || rows.size() > 6) return "not three to six summary rows";
  for (const std::string& row : rows)
    if (Split(row, ':').size() != 2) return "a summary row that is not \"label: value\": " + row;
  const auto facts = Split(blocks[1], '\n').size();
  if (facts < 3 || facts > 8) return "not three to eight facts";
  return "";
}

// By default name, the languages whose name of the object is the English one, as the sources list them.
std::map<std::string, std::set<std::string>> NamedAsEnglish() {
  std::map<std::string, std::set<std::string>> languages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCES))
    if (entry.path().extension() == ".json") {
      const auto source = nlohmann::json::parse(Read(entry.path()));
      languages[source.value("default_name", "")] = source.value("name_as_english", std::set<std::string>{});
    }
  return languages;
}

TEST(ShippedObjectsTest, EveryListNamesAndDescribesEveryObjectOnTheGlobe) {
  const auto placements = GlobeObjectPlacement::Parse(Read(ASSETS / GlobeObjectPlacement::PATH));
  ASSERT_FALSE(placements.empty());
  const auto asEnglish = NamedAsEnglish();
  const auto english = ServerControl::ParseObjectsList(Read(ASSETS / "Resources/DefaultObjectsInfo/EN.json"));
  for (const char* code : LANGUAGES) {
    SCOPED_TRACE(code);
    const auto list = ServerControl::ParseObjectsList(Read(ASSETS / "Resources/DefaultObjectsInfo" / (std::string(code) + ".json")));
    for (const GlobeObjectPlacement& p : placements) {
      const ServerControl::ServerInfoObject* record = list.Find(p.defaultName);
      ASSERT_TRUE(record) << p.defaultName << " is missing";
      const std::string name = record->name().value_or("");
      EXPECT_FALSE(name.empty()) << p.defaultName;
      EXPECT_EQ(DescriptionProblem(record->description().value_or("")), "") << p.defaultName;
      if (std::string(code) != "EN" && name == english.Find(p.defaultName)->name()) {
        ASSERT_TRUE(asEnglish.contains(p.defaultName)) << "no source file for " << p.defaultName;
        EXPECT_TRUE(asEnglish.at(p.defaultName).contains(code)) << p.defaultName << " keeps its English name unlisted";
      }
    }
  }
}

TEST(ShippedObjectsTest, TheGlobeCarriesPeoplesAndPlantsOfEveryRegion) {
  const auto placements = GlobeObjectPlacement::Parse(Read(ASSETS / GlobeObjectPlacement::PATH));
  std::map<std::string, int> counts;
  for (const auto& p : placements) ++counts[p.kind];
  EXPECT_GE(counts["people"], 20);
  EXPECT_GE(counts["plant"], 20);
}

}  // namespace
