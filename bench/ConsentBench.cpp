// The consent window on the shipped policy texts and on hostile ones (a paragraph of a
// megabyte, fifty thousand paragraphs, a file of ten megabytes): each iteration opens it (reads,
// cleans and cuts the texts), lays it out and builds the frame's draw list. Target: every case
// within 20 ms: what is read and what is kept are bounded.

#include <benchmark/benchmark.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "bench/BenchApp.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/Layout.h"
#include "scenes/DesktopWindows.h"
#include "services/consent/ConsentWindow.h"

namespace {

// The shipped English texts, with the paragraphs of the case in place of their own.
std::string PolicyTexts(int variant) {
  std::ifstream in(std::string(TERRELLA_ASSETS_DIR) + "/Resources/Policy/EN.json");
  nlohmann::json texts = nlohmann::json::parse(in);
  if (variant == 1) texts["privacy"] = {std::string(1'000'000, 'w')};
  if (variant == 2) texts["terms"] = std::vector<std::string>(50'000, "A short one.");
  if (variant == 3) texts["privacy"] = {std::string(10'000'000, 'w')};
  return texts.dump();
}

void BM_ConsentWindowOpen(benchmark::State& state) {
  BenchApp app("terrella-bench-consent");
  const std::filesystem::path resources = app.dir / "Resources";
  std::filesystem::create_directories(resources / "Policy");
  std::ofstream(resources / "Policy/EN.json") << PolicyTexts(static_cast<int>(state.range(0)));
  engine::Resources::SetRoots(resources, app.dir / "StreamingAssets");
  engine::Screen::SetSize(1280, 720);
  engine::SceneManager::SetBuildList({{"Consent", scenes::BuildConsentWindow}});
  engine::SceneManager::LoadScene(0);
  engine::Application::RunFrame(1.0 / 60);
  ConsentWindow* window = ConsentWindow::Current();
  engine::DrawListBuilder builder;
  engine::DrawList list;
  for (auto _ : state) {
    window->Open("EN");
    engine::Layout::Apply();
    builder.Build(list);
    benchmark::DoNotOptimize(list.Hash());
  }
}

BENCHMARK(BM_ConsentWindowOpen)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
