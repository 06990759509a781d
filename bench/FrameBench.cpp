// The cost of one engine frame: per-frame updates and routines waiting a frame.
// Target: at most 0.2 ms a frame with 2,000 updating components and 200 routines; the main
// scene at most 0.5 ms.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchApp.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "scenes/GlobeScene.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  void OnUpdate() override { angle += 10 * engine::Time::FrameTime(); }
};

class Waiter : public engine::Component {
 public:
  int ticks = 0;
  engine::Routine Tick() {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  }
};

void BM_Frame(benchmark::State& state) {
  BenchApp app("terrella-bench");
  const int components = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  for (int i = 0; i < components; ++i) {
    engine::SceneObject::Create("spinner")->AddComponent<Spinner>();
  }
  for (int i = 0; i < routines; ++i) {
    auto* waiter = engine::SceneObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Tick());
  }
  engine::Application::RunFrame(1.0 / 60);
  for (auto _ : state) engine::Application::RunFrame(1.0 / 60);
}

BENCHMARK(BM_Frame)->Args({2000, 200})->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The engine frame of the full main scene (the globe with every country, label and border, its
// movers and its interface, on the shipped lists), without rendering. Target: at most 0.5 ms.
void BM_MainSceneFrame(benchmark::State& state) {
  BenchApp app("terrella-bench-main", TERRELLA_ASSETS_DIR);
  engine::SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < 60; ++i) engine::Application::RunFrame(1.0 / 60);  // the spin is running
  for (auto _ : state) engine::Application::RunFrame(1.0 / 60);
}

BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
