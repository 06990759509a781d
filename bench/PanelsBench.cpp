// The search and the panels in the main scene on the shipped lists. Targets: one keystroke
// (search, sort and the rebuilt result list, laid out) at most 2 ms over every country, sight
// and animal; opening a panel at most 2 ms.

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "panels/CountryInfoPanelController.h"
#include "panels/ObjectInfoPanelController.h"
#include "panels/SearchButton.h"
#include "panels/SearchPanelController.h"
#include "panels/SearchTypeController.h"
#include "scenes/GlobeScene.h"

namespace {

void StartMainScene() {
  engine::SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < 10; ++i) engine::Application::RunFrame(1.0 / 60);
}

// Each iteration types the next query of a cycle from everything to a few letters, under
// each search type in turn.
void BM_SearchKeystroke(benchmark::State& state) {
  BenchApp app("terrella-bench-search", TERRELLA_ASSETS_DIR);
  StartMainScene();
  engine::FindObjectOfType<SearchButton>(true)->ChangeSearchPanel(true);
  auto* controller = engine::FindObjectOfType<UI::Search::SearchPanelController>(true);
  auto* types = engine::FindObjectOfType<UI::Search::SearchTypeController>(true);
  types->SetSearchType(static_cast<UI::Search::SearchType>(state.range(0)));
  const char* queries[] = {"", "A", "Ab", "B", "", "S", "Sa", "M", "G", "Ge"};
  std::size_t next = 0;
  for (auto _ : state) {
    controller->searchInput->SetText(queries[next++ % std::size(queries)]);
    engine::Layout::Apply();
  }
}

BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Each iteration opens the country panel or the sights panel for another record.
void BM_OpenPanel(benchmark::State& state) {
  BenchApp app("terrella-bench-panel", TERRELLA_ASSETS_DIR);
  StartMainScene();
  AbstractInfoPanelController* panel = nullptr;
  std::vector<std::string> names;
  if (state.range(0) == 0) {
    panel = engine::FindObjectOfType<UICountryPanel::CountryInfoPanelController>(true);
    names = {"France", "Japan", "Brazil", "Kenya"};
  } else {
    for (auto* p : engine::FindObjectsOfType<ObjectInfoPanel::ObjectInfoPanelController>(true))
      if (p->typeLayer == ControllerLayers::TypeLayer::Landmarks) panel = p;
    names = {"Eiffel Tower", "Taj Mahal", "Colosseum", "Mount Fuji"};
  }
  std::size_t next = 0;
  for (auto _ : state) {
    panel->ShowPanel(names[next++ % names.size()]);
    engine::Layout::Apply();
  }
}

BENCHMARK(BM_OpenPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
