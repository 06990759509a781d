// The main scene's steady frame as the program runs it (the engine's frame loop: input in, the
// frame, its draw list built when the scene changed and compared with the last drawn one, sounds
// out), with every allocation counted: the spin running, and the spin paused (a Space press, as
// a user pauses it). Targets: no allocation in either. `drawn` is the share of frames whose
// picture is to be drawn (paused, the aircraft, ships and satellite still move).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchApp.h"
#include "engine/FrameLoop.h"
#include "engine/SceneManager.h"
#include "scenes/GlobeScene.h"

namespace {

std::atomic<std::size_t> allocations{0}, allocatedBytes{0};

}  // namespace

// NOTE: replaced for this benchmark program only, to count what a frame asks of the heap; the
// library's array forms call these. Not inlined, so that the compiler sees no malloc to pair.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int SETTLE_FRAMES = 120;

void SteadyFrame(benchmark::State& state, bool paused) {
  BenchApp app("terrella-bench-steady", TERRELLA_ASSETS_DIR);
  engine::FrameLoop loop({.rests = false, .paced = false, .displayPaces = false, .voices = {}});
  engine::FrameInput input;
  input.width = 1280;
  input.height = 720;
  std::size_t drawn = 0;
  auto step = [&] {
    input.seconds += 1.0 / 60;
    drawn += loop.Step(input).picture != nullptr;
    input.events.clear();
  };
  engine::SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < SETTLE_FRAMES; ++i) {
    if (paused && (i == SETTLE_FRAMES / 2 || i == SETTLE_FRAMES / 2 + 1)) {
      engine::InputEvent& space = input.events.emplace_back();
      space.kind = engine::InputEventKind::Key;
      space.key = engine::Key::Space;
      space.on = i == SETTLE_FRAMES / 2;
    }
    step();
  }
  const std::size_t allocationsBefore = allocations, bytesBefore = allocatedBytes, drawnBefore = drawn;
  for (auto _ : state) step();
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations - allocationsBefore) / frames;
  state.counters["bytes"] = static_cast<double>(allocatedBytes - bytesBefore) / frames;
  state.counters["drawn"] = static_cast<double>(drawn - drawnBefore) / frames;
}

void BM_SteadyFrameSpinning(benchmark::State& state) { SteadyFrame(state, false); }
void BM_SteadyFramePaused(benchmark::State& state) { SteadyFrame(state, true); }

BENCHMARK(BM_SteadyFrameSpinning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFramePaused)->Unit(benchmark::kMicrosecond);

}  // namespace
