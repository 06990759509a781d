// Right-to-left text: shaping an Arabic text for display, and laying out a long paragraph that
// mixes Arabic, Latin and digits (each run in its own direction, the runs in display order).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Bidi.h"
#include "engine/text/TextShaper.h"

namespace {

std::string MixedText(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "نهر النيل Nile 6650 كم طويل جدا ";
  return text;
}

void BM_ShapeArabic(benchmark::State& state) {
  const std::string text = MixedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::Bidi::ShapeArabic(text, false, true).size());
}

BENCHMARK(BM_ShapeArabic)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_MixedParagraphLayout(benchmark::State& state) {
  const std::string text = MixedText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::TextShaper::Shared().Layout({text, "", 14, 400, 1, true}).lineStarts.size());
}

BENCHMARK(BM_MixedParagraphLayout)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
