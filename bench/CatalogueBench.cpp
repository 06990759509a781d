// Parsing and merging a 400-item list with its 400-item English list (target: at most 2 ms), and
// each shipped list with the shipped English one, as a start without a cache does.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bench/BenchApp.h"
#include "content/ServerInfoController.h"
#include "engine/SceneObject.h"

namespace {

std::string MakeList(const std::string& language, bool withTexts) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < 400; ++i) {
    const std::string number = std::to_string(i);
    std::string name = language;
    name.append(" name ").append(number);
    items.push_back({{"default_name", "Object " + number},
                     {"name", withTexts ? name : std::string()},
                     {"description", withTexts ? "Capital: City\nPopulation: 1 000 000\nArea: 1 km²@A fact\nAnother fact" : ""},
                     {"category", "5fb39fc287760fde635ab186"},
                     {"", {{"lat", 10.5}, {"lon", "20.25"}}},
                     {"images", {{{"size", 1024}, {"width", 64}, {"height", 64}, {"url", "/images/a.png"}}}},
                     {"model", {{"size", 2048}, {"url", "/models/a.glb"}}}});
  }
  return nlohmann::json{{"items", items}}.dump();
}

std::string ReadShipped(const std::string& code) {
  const auto file = std::filesystem::path(TERRELLA_ASSETS_DIR) / "Resources" /
                    ServerControl::ServerInfoController::LOCAL_SAVED_INFO_PATH / (code + ".json");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ParseAndMerge(benchmark::State& state, const std::string& localized, const std::string& english) {
  BenchApp app("terrella-bench-catalogue");
  auto* catalogue = engine::SceneObject::Create("catalogue")->AddComponent<ServerControl::ServerInfoController>();
  for (auto _ : state) {
    const auto defaults = ServerControl::ServerInfoController::GetObjects(english);
    catalogue->SetObjectsList(ServerControl::ServerInfoController::GetObjects(localized), &defaults);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (localized.size() + english.size())));
}

void BM_CatalogueParseAndMerge(benchmark::State& state) { ParseAndMerge(state, MakeList("DE", false), MakeList("EN", true)); }

BENCHMARK(BM_CatalogueParseAndMerge)->Unit(benchmark::kMillisecond);

void BM_CatalogueShippedList(benchmark::State& state, const char* code) {
  ParseAndMerge(state, ReadShipped(code), ReadShipped(ServerControl::ServerInfoController::DEFAULT_LANGUAGE));
}

// The largest lists (Cyrillic, Arabic, Japanese) and one of Latin script.
BENCHMARK_CAPTURE(BM_CatalogueShippedList, RU, "RU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueShippedList, AR, "AR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueShippedList, JA, "JA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatalogueShippedList, DE, "DE")->Unit(benchmark::kMillisecond);

}  // namespace
