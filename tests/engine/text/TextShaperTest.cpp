// Text layout with the system's fonts, headless, as the window draws it. The suite also runs
// under Chinese and Korean locales (see tests/CMakeLists.txt), where fontconfig names the
// families in the locale's language first.

#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

using namespace engine;

namespace {

const TextShaper& Shaper() { return TextShaper::Shared(); }

TEST(TextShaperTest, EveryScriptHasARealFace) {
  std::vector<std::string> families;
  for (const FontFace& face : Shaper().Faces()) families.push_back(face.family);
  for (const char* family : {"DejaVu Sans", "Noto Naskh Arabic", "WenQuanYi Micro Hei", "NanumGothic", "FontAwesome",
                             "Noto Color Emoji"})
    EXPECT_NE(std::find(families.begin(), families.end(), family), families.end()) << family;
  for (const char32_t c : {U'W', U'Ж', U'中', U'语', U'語', U'한', U'ع', U'😀'}) {
    int face = -1;
    std::uint32_t glyph = 0;
    EXPECT_TRUE(Shaper().FindGlyph("", c, face, glyph)) << static_cast<std::uint32_t>(c);
  }
  int face = -1;
  std::uint32_t glyph = 0;
  EXPECT_TRUE(Shaper().FindGlyph("FontAwesome", 0xF04C, face, glyph)) << "the pause icon";
}

TEST(TextShaperTest, TheSettingsCaptionsOfEastAsianLanguagesHaveNoMissingGlyph) {
  for (const char* language : {"CN", "JA", "KO"}) {
    std::ifstream file(std::string(TERRELLA_ASSETS_DIR) + "/Resources/Languages/" + language + ".txt");
    int captions = 0;
    for (std::string line; std::getline(file, line);) {
      if (line.rfind("settings_", 0) != 0) continue;
      const std::string caption = line.substr(line.find(':') + 2);
      const TextLayout layout = Shaper().Layout({caption, "", 20, 0, 1, true});
      for (const PlacedGlyph& g : layout.lineGlyphs.at(0)) EXPECT_NE(g.glyph, 0u) << language << ": " << caption;
      ++captions;
    }
    EXPECT_GE(captions, 3) << language;
  }
}

TEST(TextShaperTest, LinesBreakAtWordsAndFollowTheWidth) {
  const TextLayout one = Shaper().Layout({"The quick brown fox", "", 20, 0, 1});
  ASSERT_EQ(one.lineStarts.size(), 1u);
  const TextLayout wrapped = Shaper().Layout({"The quick brown fox", "", 20, one.size.x * 0.6f, 1});
  ASSERT_EQ(wrapped.lineStarts.size(), 2u);
  EXPECT_EQ(wrapped.lineStarts[1], 10) << "breaks before \"brown\"";
  const TextLayout cjk = Shaper().Layout({"日本語のテキストです", "", 20, 90, 1});
  EXPECT_GE(cjk.lineStarts.size(), 2u) << "East Asian text breaks between characters";
  EXPECT_EQ(Shaper().Layout({"a\nb", "", 20, 0, 1}).lineStarts, (std::vector<int>{0, 2}));
  EXPECT_EQ(Shaper().Layout({"a\n\nb", "", 20, 0, 1}).lineStarts, (std::vector<int>{0, 2, 3})) << "an empty line";
}

TEST(TextShaperTest, EachLineHoldsTheGlyphsOfItsCharactersFromItsOwnStart) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "word" + std::to_string(i) + ' ';
  const TextLayout layout = Shaper().Layout({text, "", 16, 300, 1, true});
  ASSERT_GT(layout.lineStarts.size(), 10u);
  ASSERT_EQ(layout.lineGlyphs.size(), layout.lineStarts.size());
  for (std::size_t l = 0; l < layout.lineStarts.size(); ++l) {
    const int end = l + 1 < layout.lineStarts.size() ? layout.lineStarts[l + 1] : static_cast<int>(text.size());
    ASSERT_FALSE(layout.lineGlyphs[l].empty());
    EXPECT_FLOAT_EQ(layout.lineGlyphs[l].front().x, 0) << "line " << l;
    for (const PlacedGlyph& g : layout.lineGlyphs[l]) {
      EXPECT_GE(g.character, layout.lineStarts[l]);
      EXPECT_LT(g.character, end);
      EXPECT_LE(g.x, layout.lineWidths[l] + 16);
    }
  }
}

TEST(TextShaperTest, ATextOfMoreParagraphsThanTheShapingCacheHoldsKeepsEveryLine) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i) + '\n';
  const TextLayout layout = Shaper().Layout({text, "", 12, 0, 1, true});
  ASSERT_EQ(layout.lineStarts.size(), 5001u);
  EXPECT_EQ(layout.lineStarts[4999], static_cast<int>(text.size() - std::string("line 4999\n").size()));
  EXPECT_EQ(layout.lineGlyphs[4999].size(), 9u);
  EXPECT_TRUE(layout.lineGlyphs[5000].empty());
}

TEST(TextShaperTest, AFamilyAndATextNeverShareAShapedParagraph) {
  // The family "A" with "B\x1fCDEFGH" and "A\x1fB" with "CDEFGH" once made one cache key.
  Shaper().Layout({"B\x1f" "CDEFGH", "A", 12, 0, 1, true});
  const TextLayout second = Shaper().Layout({"CDEFGH", "A\x1f" "B", 12, 0, 1, true});
  ASSERT_EQ(second.lineGlyphs.size(), 1u);
  EXPECT_EQ(second.lineGlyphs[0].size(), 6u);
}

}  // namespace
