#include "engine/OutsideText.h"

#include <gtest/gtest.h>

#include "engine/Bidi.h"
#include "engine/Culture.h"

using namespace engine;

namespace {

TEST(OutsideTextTest, ControlCharactersGoLineBreaksStay) {
  const struct {
    std::string text, kept;
  } CASES[] = {
      {"\x1b[31mred\x1b]2;title\x07", "[31mred]2;title"},
      {"one\r\ntwo\rthree\nfour", "one\ntwo\nthree\nfour"},
      {"a\tb\x7f\xc2\x9b" "c\x01-o", "a bc-o"},
      {"broken \xff byte", "broken \uFFFD byte"},
      {"Ελλάδα 日本 باريس", "Ελλάδα 日本 باريس"},
  };
  for (const auto& c : CASES) EXPECT_EQ(OutsideText::Clean(c.text, 100), c.kept) << c.text;
}

TEST(OutsideTextTest, LengthsAndDirectionMarksAreBounded) {
  EXPECT_EQ(OutsideText::Clean("日本語テキスト", 3), "日本語");
  EXPECT_EQ(OutsideText::Clean(std::string(3'000'000, 'x'), 10), std::string(10, 'x'));
  // A hundred overrides on a line keep the first few; the next line has its own bound.
  std::string overrides;
  for (int i = 0; i < 100; ++i) overrides += "\u202Dب1";
  const std::u32string kept = DecodeUtf8(OutsideText::Clean(overrides + "\n\u202Da", 1000));
  EXPECT_EQ(std::count(kept.begin(), kept.end(), U'\u202D'), Bidi::MAX_EXPLICIT_DEPTH + 1);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), U'ب'), 100);
}

}  // namespace
