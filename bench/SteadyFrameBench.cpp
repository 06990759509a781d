// The main scene's steady frame as the program runs it (the engine frame, then the draw list
// built and hashed as the renderer does when the scene changed), with every allocation counted:
// the spin running, and the spin paused (a Space press, as a user pauses it). Targets: no
// allocation in either; `builds` counts the frames that built a list (paused, the aircraft, ships
// and satellite still move).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchApp.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/render/DrawListBuilder.h"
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
  engine::Screen::SetSize(1280, 720);
  engine::DrawListBuilder builder;
  engine::DrawList list;
  std::size_t builds = 0;
  auto render = engine::Application::RenderPhase().Connect([&] {
    if (!builder.SceneChanged()) return;
    builder.Build(list);
    benchmark::DoNotOptimize(list.Hash());
    ++builds;
  });
  engine::SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < SETTLE_FRAMES; ++i) {
    if (paused && i == SETTLE_FRAMES / 2) engine::Input::QueueKey(engine::Key::Space, true);
    if (paused && i == SETTLE_FRAMES / 2 + 1) engine::Input::QueueKey(engine::Key::Space, false);
    engine::Application::RunFrame(1.0 / 60);
  }
  const std::size_t allocationsBefore = allocations, bytesBefore = allocatedBytes, buildsBefore = builds;
  for (auto _ : state) engine::Application::RunFrame(1.0 / 60);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations - allocationsBefore) / frames;
  state.counters["bytes"] = static_cast<double>(allocatedBytes - bytesBefore) / frames;
  state.counters["builds"] = static_cast<double>(builds - buildsBefore) / frames;
}

void BM_SteadyFrameSpinning(benchmark::State& state) { SteadyFrame(state, false); }
void BM_SteadyFramePaused(benchmark::State& state) { SteadyFrame(state, true); }

BENCHMARK(BM_SteadyFrameSpinning)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFramePaused)->Unit(benchmark::kMicrosecond);

}  // namespace
