// Text layout on arbitrary UTF-8 (valid or not): any width, size, spacing and font name.

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/text/TextShaper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // NOTE: finding the faces once, before the inputs, keeps fontconfig's lasting caches out of
  // the leak check of the first input.
  engine::TextShaper::Shared();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  engine::TextLayoutRequest request;
  request.fontSize = input.ConsumeFloatingPointInRange<float>(-8, 200);
  request.width = input.ConsumeFloatingPointInRange<float>(-100, 4000);
  request.lineSpacing = input.ConsumeFloatingPointInRange<float>(-2, 4);
  request.glyphs = input.ConsumeBool();
  request.font = input.ConsumeRandomLengthString(16);
  // NOTE: screens lay out short texts; long paragraphs are a speed matter for the benchmarks.
  request.text = input.ConsumeRandomLengthString(8192);
  engine::TextShaper::Shared().Layout(request);
  return 0;
}
