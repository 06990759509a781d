// Parsing and merging a 400-item list with its 400-item English list. Target: at most 5 ms.

#include <benchmark/benchmark.h>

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

void BM_CatalogueParseAndMerge(benchmark::State& state) {
  BenchApp app("terrella-bench-catalogue");
  auto* catalogue = engine::SceneObject::Create("catalogue")->AddComponent<ServerControl::ServerInfoController>();
  const std::string german = MakeList("DE", false), english = MakeList("EN", true);
  for (auto _ : state) {
    const auto defaults = ServerControl::ServerInfoController::GetObjects(english);
    catalogue->SetObjectsList(ServerControl::ServerInfoController::GetObjects(german), &defaults);
  }
}

BENCHMARK(BM_CatalogueParseAndMerge)->Unit(benchmark::kMillisecond);

}  // namespace
