// The engine frame of the main scene while espeak-ng synthesizes a long text on its worker,
// against the same frames in silence. Target: the frame stays within the render budget
// (16.7 ms at 60 Hz; the main scene's own target is 0.5 ms) and near the silent figure.
//
// Fixed iterations: Google Benchmark runs a function more than once, and each run starts the
// speech helper anew.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "backend/sdl/EspeakSpeech.h"
#include "bench/BenchApp.h"
#include "engine/Application.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "scenes/GlobeScene.h"

namespace {

constexpr std::size_t LONG_TEXT_BYTES = 10000;

// The shipped English panels one after another, about ten thousand characters.
std::string LongText() {
  std::string text;
  const nlohmann::json list = engine::Json::Parse(engine::Resources::LoadText("DefaultObjectsInfo/EN").value_or(""));
  if (list.is_discarded() || !list.contains("items")) return text;
  for (const nlohmann::json& item : list["items"]) {
    if (text.size() >= LONG_TEXT_BYTES) break;
    text += item.value("name", "") + ".\n" + item.value("description", "") + "\n";
  }
  return text;
}

void BM_MainSceneFrameWhileSpeaking(benchmark::State& state) {
  const bool speaking = state.range(0) != 0;
  BenchApp app("terrella-bench-speech", TERRELLA_ASSETS_DIR);
  backend::EspeakSpeech speech(TERRELLA_SPEECH_HELPER);
  if (speaking && !speech.IsReady()) {
    state.SkipWithError("no espeak-ng voice data");
    return;
  }
  const std::string text = LongText();
  engine::SceneManager::SetBuildList({{"GlobeMainScene", scenes::BuildGlobeMainScene}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < 60; ++i) engine::Application::RunFrame(1.0 / 60);  // the spin is running
  double slowest = 0;
  int busyFrames = 0, texts = 0;
  for (auto _ : state) {
    // The worker is kept busy: a new reading as soon as the last one is synthesized (without a
    // sound device nothing plays, so it is done once synthesized).
    if (speaking && !speech.IsSpeaking()) {
      speech.Speak(text, "EN", 1, 0);
      ++texts;
    }
    const auto start = std::chrono::steady_clock::now();
    engine::Application::RunFrame(1.0 / 60);
    speech.Update();
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    busyFrames += speech.IsSpeaking() ? 1 : 0;
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["busy_share"] = static_cast<double>(busyFrames) / static_cast<double>(state.iterations());
  state.counters["texts"] = texts;
}

BENCHMARK(BM_MainSceneFrameWhileSpeaking)->ArgName("speaking")->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
