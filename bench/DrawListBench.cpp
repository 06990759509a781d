// The cost of building a frame's draw list (no GPU) for the main scene with 300 country labels
// in space, and of laying out one long paragraph. Targets: the build at most 0.5 ms; the
// layout linear in the text's length (128,000 characters at most 4 times 32,000).

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchApp.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TextMeasurer.h"
#include "scenes/GlobeScene.h"

namespace {

void AddLabels() {
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject* label = engine::SceneObject::Create("label");
    const float lon = static_cast<float>(i % 30) * 12 - 180, lat = static_cast<float>(i / 30) * 16 - 72;
    label->GetTransform().SetLocalEulerAngles({lat, lon, 0});
    label->GetTransform().Translate({0, 0, -101});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = i % 3 == 0 ? "Country" : i % 3 == 1 ? "Страна" : "国家";
    text->characterSize = 3;
    text->facing = engine::TextMeshFacing::Camera;
    text->minScreenPixels = 10;
  }
}

void BM_DrawListBuild(benchmark::State& state) {
  BenchApp app("terrella-bench-drawlist");
  engine::Screen::SetSize(1280, 720);
  engine::SceneManager::SetBuildList({{"GlobeMainScene", [] {
                                         scenes::BuildGlobeMainScene();
                                         AddLabels();
                                       }}});
  engine::SceneManager::LoadScene(0);
  for (int i = 0; i < 60; ++i) engine::Application::RunFrame(1.0 / 60);
  engine::DrawListBuilder builder;
  engine::DrawList list;
  for (auto _ : state) {
    builder.Build(list);
    benchmark::DoNotOptimize(list.Hash());
  }
}

BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

void BM_TextLayoutParagraph(benchmark::State& state) {
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += "lorem ipsum dolor sit amet ";
  text.resize(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::TextMeasurer::Current().Layout({text, "", 14, 400, 1, true}).lineStarts.size());
}

BENCHMARK(BM_TextLayoutParagraph)->Arg(32000)->Arg(128000)->Unit(benchmark::kMillisecond);

}  // namespace
