#include <gtest/gtest.h>

#include <fstream>

#include "engine/Bidi.h"
#include "engine/Culture.h"

using namespace engine;

namespace {

std::string U(std::u32string codes) { return EncodeUtf8(codes); }

// Presentation forms of باريس: beh initial, alef final, reh isolated, yeh initial, seen final.
const std::u32string PARIS_VISUAL = U"\uFEB2\uFEF3\uFEAD\uFE8E\uFE91";

TEST(Bidi, MixedLinesReadInDisplayOrder) {
  struct Case {
    std::string logical;
    Bidi::Direction base;
    std::string visual;
  };
  const Case cases[] = {
      // A Latin start keeps a left-to-right line; the Arabic name is reversed and joined.
      {"Paris — باريس", Bidi::Direction::Auto, U(U"Paris — " + PARIS_VISUAL)},
      // An Arabic start makes the line right to left; the Latin run keeps its own order.
      {"باريس Paris", Bidi::Direction::Auto, U(U"Paris " + PARIS_VISUAL)},
      // Digits keep their order inside a right-to-left line, as does the time "12:43".
      {"باريس 12:43", Bidi::Direction::RightToLeft, U(U"12:43 " + PARIS_VISUAL)},
      {"\u0661\u0662:\u0664\u0663 \u0645", Bidi::Direction::Auto, U(U"\uFEE1 \u0661\u0662:\u0664\u0663")},
      // Lam-alef becomes one ligature (لا).
      {"لا", Bidi::Direction::Auto, U(U"\uFEFB")},
      // Lines are ordered one by one and stay in their order.
      {"باريس\r\nParis", Bidi::Direction::Auto, U(PARIS_VISUAL + U"\nParis")},
      {"Paris", Bidi::Direction::Auto, "Paris"},
  };
  for (const Case& c : cases) EXPECT_EQ(Bidi::ToVisual(c.logical, c.base), c.visual) << c.logical;
}

TEST(Bidi, DisplayFormMarksOnlyRightToLeftLines) {
  EXPECT_EQ(Bidi::ForDisplay("12:43 PM"), "12:43 PM");
  EXPECT_EQ(Bidi::ForDisplay("Paris\nباريس"), "Paris\n" + Bidi::MarkVisual(U(PARIS_VISUAL)));
  EXPECT_TRUE(Bidi::HasRightToLeft("Paris — باريس"));
  EXPECT_FALSE(Bidi::HasRightToLeft("Paris 12:43"));
}

TEST(Bidi, EachLetterHasItsPlaceInTheDisplayForm) {
  auto places = [](const std::string& line) {
    std::vector<std::pair<int, bool>> found;
    for (const Bidi::DisplayPlace& p : Bidi::DisplayPlaces(line)) found.emplace_back(p.index, p.rightToLeft);
    return found;
  };
  using Places = std::vector<std::pair<int, bool>>;
  EXPECT_EQ(places("ab"), (Places{{0, false}, {1, false}}));
  // After the override mark, reversed; lam and alef share their ligature.
  EXPECT_EQ(places("سلام"), (Places{{3, true}, {2, true}, {2, true}, {1, true}}));
  EXPECT_EQ(places("a ب"), (Places{{1, false}, {2, false}, {3, true}}));
  // The display form drops a carriage return; it stands where the character after it is shown.
  EXPECT_EQ(places("a\r\rب c"), (Places{{1, false}, {2, true}, {2, true}, {2, true}, {3, false}, {4, false}}));
  EXPECT_EQ(places("ب\r"), (Places{{1, true}, {2, false}}));
}

TEST(Bidi, ExplicitMarksPastTheirBoundsAreLeftOut) {
  const std::u32string LRO = U"\u202D", PDF = U"\u202C", RLI = U"\u2067", PDI = U"\u2069";
  std::u32string deep, many;
  for (int i = 0; i < 6; ++i) deep += LRO + U"a";
  for (int i = 0; i < 6; ++i) deep += PDF;
  for (int i = 0; i < 20; ++i) many += RLI + U"a" + PDI;
  const struct {
    std::u32string paragraph;
    std::vector<std::size_t> excess;
  } CASES[] = {
      {LRO + U"ab" + PDF, {}},
      {deep, {8, 10, 12, 13}},                         // the fifth and sixth openings, and their ends
      {PDF + U"a" + PDI, {0, 2}},                      // ends that close nothing
      {RLI + LRO + U"a" + PDI + PDF, {4}},             // the isolate's end closed the override
      {many, {48, 50, 51, 53, 54, 56, 57, 59}},        // only so many openings in all
  };
  for (const auto& c : CASES) EXPECT_EQ(Bidi::ExcessMarks(c.paragraph), c.excess) << EncodeUtf8(c.paragraph);
}

TEST(Bidi, ALineOfManyOverridesAndIsolatesLeavesFriBidiWhole) {
  // Fed whole to FriBidi 1.0.8, this line damaged its heap: a later call aborted or crashed.
  std::ifstream in(std::string(TERRELLA_TESTS_DIR) + "/engine/inputs/bidi-deep-overrides.txt");
  const std::string line(std::istreambuf_iterator<char>(in), {});
  const std::u32string codes = DecodeUtf8(line);
  ASSERT_GT(codes.size(), 200u);
  for (int round = 0; round < 50; ++round) {
    EXPECT_EQ(DecodeUtf8(Bidi::ToVisual(line)).size(), codes.size());
    EXPECT_EQ(Bidi::DisplayPlaces(line).size(), codes.size());
    EXPECT_EQ(Bidi::Levels(codes).size(), codes.size());
    EXPECT_FALSE(Bidi::ForDisplay(line).empty());
  }
}

TEST(Bidi, RunsOfALineInDisplayOrder) {
  // "Paris — باريس 12": Latin, then Arabic with its number inside, on a left-to-right line.
  const std::u32string line = U"Paris \u0628\u0627\u0631\u064A\u0633 12";
  const std::vector<int> levels = Bidi::Levels(line);
  const std::vector<Bidi::Run> runs = Bidi::DisplayRuns(levels, 0, static_cast<int>(line.size()));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ((std::pair{runs[0].start, runs[0].rightToLeft}), (std::pair{0, false}));   // "Paris "
  EXPECT_EQ((std::pair{runs[1].start, runs[1].rightToLeft}), (std::pair{12, false}));  // "12" comes first
  EXPECT_EQ((std::pair{runs[2].start, runs[2].rightToLeft}), (std::pair{6, true}));    // then the name
  // A line already in display order is one left-to-right run.
  const std::u32string marked = DecodeUtf8(Bidi::MarkVisual(Bidi::ToVisual(EncodeUtf8(line))));
  const std::vector<Bidi::Run> one = Bidi::DisplayRuns(Bidi::Levels(marked), 1, static_cast<int>(marked.size()) - 1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_FALSE(one[0].rightToLeft);
}

TEST(Bidi, ArabicShapingOptions) {
  // بَ (beh with fatha) and the digit 5.
  const std::string text = "\u0628\u064E 5";
  EXPECT_EQ(Bidi::ShapeArabic(text, false, false), U(U"5 \uFE8F"));
  EXPECT_EQ(Bidi::ShapeArabic(text, true, true), U(U"\u0665 \uFE8F\u064E"));
}

TEST(Bidi, OddInputLosesNothing) {
  // Lone diacritics, tatweel, emoji and bytes that are not UTF-8.
  const std::string inputs[] = {"\u064E\u064E", "بـــا", "😀 باريس 😀", std::string("\xFF\xFE باريس", 10)};
  for (const std::string& input : inputs) {
    const std::u32string in = DecodeUtf8(input), out = DecodeUtf8(Bidi::ToVisual(input));
    EXPECT_EQ(in.size(), out.size()) << input;
  }
  // A line of 100,000 characters is ordered whole.
  std::string longLine;
  for (int i = 0; i < 20000; ++i) longLine += "بيت ";
  EXPECT_EQ(DecodeUtf8(Bidi::ToVisual(longLine)).size(), DecodeUtf8(longLine).size());
}

}  // namespace
