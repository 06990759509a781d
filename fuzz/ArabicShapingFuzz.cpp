// Arabic shaping and bidirectional reordering on arbitrary UTF-8 (valid or not): the display
// forms, the levels and runs of a paragraph, and a right-to-left label wrapped at any width.

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/Bidi.h"
#include "engine/Culture.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fuzz/FuzzRun.h"
#include "localization/ArabicText.h"

// The results of the calls are dropped: an input counts only by whether the code gets through it.
// The engine starts once and lives on across inputs, so whatever an input creates in the scene
// must be gone before it returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static const bool started = (run.Start("Arabic"), true);
  (void)started;
  FuzzedDataProvider input(data, size);
  using engine::Bidi::Direction;
  // The order of the Consume calls decides which bytes feed which value, so reordering them
  // changes what saved inputs mean.
  const Direction base = input.PickValueInArray({Direction::Auto, Direction::LeftToRight, Direction::RightToLeft});
  const bool keepDiacritics = input.ConsumeBool();
  const bool hinduDigits = input.ConsumeBool();
  // The ranges of width and font size reach below zero on purpose, to cover degenerate labels.
  const float width = input.ConsumeFloatingPointInRange<float>(-50, 800);
  const float fontSize = input.ConsumeFloatingPointInRange<float>(-4, 60);
  const int from = input.ConsumeIntegral<int>();
  const int to = input.ConsumeIntegral<int>();
  // NOTE: labels hold short texts; long paragraphs are a speed matter for the benchmarks.
  const std::string text = input.ConsumeRandomLengthString(4096);

  engine::Bidi::ToVisual(text, base);
  engine::Bidi::HasRightToLeft(text);
  engine::Bidi::ForDisplay(text);
  engine::Bidi::MarkVisual(text);
  engine::Bidi::ShapeArabic(text, keepDiacritics, hinduDigits);
  // Only the first line is taken; without a newline, find gives npos and substr keeps the whole
  // text.
  const std::u32string paragraph = engine::DecodeUtf8(text.substr(0, text.find('\n')));
  const std::vector<int> levels = engine::Bidi::Levels(paragraph, base);
  const int length = static_cast<int>(levels.size());
  if (length > 0) {
    // Any two integers are folded into 0 <= start <= end <= length; the unsigned casts keep a
    // negative one from giving a negative remainder. With length 5, from -1 gives 4294967295 % 6 =
    // 3, and to 7 gives 3 + 7 % 3 = 4. Empty ranges, even at the very end, can occur.
    const int start = static_cast<int>(static_cast<unsigned>(from) % static_cast<unsigned>(length + 1));
    const int end = start + static_cast<int>(static_cast<unsigned>(to) % static_cast<unsigned>(length - start + 1));
    engine::Bidi::DisplayRuns(levels, start, end);
  }

  engine::SceneObject* label = engine::SceneObject::Create("label");
  label->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 100});
  auto* shown = label->AddComponent<engine::Text>();
  shown->fontSize = fontSize;
  auto* arabic = label->AddComponent<LocalizeSpace::ArabicText>();
  arabic->Text = text;
  arabic->ShowTashkeel = keepDiacritics;
  arabic->UseHinduNumbers = hinduDigits;
  run.Steps(1);
  // Without this, labels would pile up in the running engine and later inputs would step them too.
  engine::DestroyImmediate(*label);
  return 0;
}
