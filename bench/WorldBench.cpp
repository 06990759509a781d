// Reading the world asset at start. Target: at most 50 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/WorldAsset.h"

namespace {

void BM_WorldAssetLoad(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::path(TERRELLA_ASSETS_DIR) / WorldData::WorldAsset::PATH;
  for (auto _ : state) benchmark::DoNotOptimize(WorldData::WorldAsset::Load(file));
}

BENCHMARK(BM_WorldAssetLoad)->Unit(benchmark::kMillisecond);

}  // namespace
