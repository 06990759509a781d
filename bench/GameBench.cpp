// "Find it!": one tap judged against the largest country's shape (target: at most 1 ms), and the
// main scene's engine frame while a round asks (the main scene's budget: at most 0.5 ms).

#include <benchmark/benchmark.h>

#include <random>

#include "bench/BenchApp.h"
#include "content/WorldAsset.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "game/FindItGame.h"
#include "game/SphereRegion.h"
#include "scenes/GlobeScene.h"

namespace {

// Taps anywhere on the globe against Russia, the shape with the most corners and triangles.
void BM_FindItHitTest(benchmark::State& state) {
  const auto world = WorldData::WorldAsset::Load(std::filesystem::path(TERRELLA_ASSETS_DIR) / WorldData::WorldAsset::PATH);
  FindIt::SphereRegion region;
  for (const auto& country : world->countries)
    if (country.defaultName == "Russia") region = FindIt::SphereRegion(country);
  std::mt19937 random(3);
  std::uniform_real_distribution<float> latitude(40, 75), longitude(20, 190);
  for (auto _ : state) {
    const engine::Vector3 tap = WorldData::SurfacePoint(latitude(random), longitude(random), 1);
    benchmark::DoNotOptimize(region.DistanceKm(tap));
  }
}

BENCHMARK(BM_FindItHitTest)->Unit(benchmark::kMicrosecond);

void BM_FindItFrame(benchmark::State& state) {
  BenchApp app("terrella-bench-findit", TERRELLA_ASSETS_DIR);
  engine::SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < 60; ++i) engine::Application::RunFrame(1.0 / 60);
  engine::FindObjectOfType<FindIt::FindItGame>()->Play();
  for (int i = 0; i < 10; ++i) engine::Application::RunFrame(1.0 / 60);
  for (auto _ : state) engine::Application::RunFrame(1.0 / 60);
}

BENCHMARK(BM_FindItFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
