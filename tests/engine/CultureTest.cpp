#include <gtest/gtest.h>

#include "engine/Culture.h"
#include "engine/Regex.h"

using namespace engine;

namespace {

TEST(CultureTest, CaseMappingFollowsTheCulture) {
  EXPECT_EQ(Culture::ToUpper("istanbul", "tr"), "İSTANBUL");
  EXPECT_EQ(Culture::ToUpper("istanbul", "en"), "ISTANBUL");
  EXPECT_EQ(Culture::ToLower("МОСКВА", "ru"), "москва");
  EXPECT_TRUE(Culture::StartsWithIgnoreCase("Österreich", "öST"));
  EXPECT_FALSE(Culture::StartsWithIgnoreCase("Austria", "öst"));
}

TEST(CultureTest, OrdinalCaseBlindMatchAndUnicodeTrim) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  for (const Case& c : {Case{"close", "CLOSE", true}, Case{"Закрыть", "закрыть", true}, Case{"straße", "STRASSE", false},
                        Case{"ǅ", "ǆ", true}, Case{"ﬁ", "FI", false}, Case{"i", "İ", false}, Case{"", "", true}}) {
    EXPECT_EQ(Culture::EqualsOrdinalIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
  }
  for (const auto& [raw, trimmed] : {std::pair{"\u3000key\u3000", "key"}, {"\u00a0word \t", "word"},
                                     {" \u2003a b\u205f", "a b"}, {"\u3000", ""}, {"plain", "plain"}}) {
    EXPECT_EQ(Culture::TrimWhiteSpace(raw), trimmed) << raw;
  }
}

TEST(CultureTest, CollationAndTime) {
  EXPECT_LT(Culture::Compare("Äpfel", "Zebra", "de"), 0);
  EXPECT_GT(Culture::Compare("Zebra", "Äpfel", "de"), 0);
  EXPECT_EQ(Culture::FormatShortTime(14, 5, "de"), "14:05");
  EXPECT_NE(Culture::FormatShortTime(14, 5, "en_US").find("PM"), std::string::npos);
  EXPECT_EQ(Culture::CharacterCount("한국어"), 3);
}

TEST(CultureTest, WholeNumbersInTheCulturesDigitsAndGrouping) {
  const struct {
    const char* locale;
    long long value;
    const char* written;
  } numbers[] = {{"en", 12500, "12,500"}, {"de", 12500, "12.500"}, {"fr", 12500, "12\u202f500"},
                 {"ru", 12500, "12\u00a0500"}, {"ja", 12500, "12,500"}, {"ar", 12500, "\u0661\u0662\u066c\u0665\u0660\u0660"}, {"en", 40, "40"}};
  for (const auto& n : numbers) EXPECT_EQ(Culture::FormatWholeNumber(n.value, n.locale), n.written) << n.locale;
}

TEST(CultureTest, ListsJoinedAsTheCultureJoinsThem) {
  const std::vector<std::string> three{"Togo", "Peru", "Mali"};
  EXPECT_EQ(Culture::JoinList(three, "en"), "Togo, Peru, and Mali");
  EXPECT_EQ(Culture::JoinList(three, "de"), "Togo, Peru und Mali");
  EXPECT_EQ(Culture::JoinList({"トーゴ", "ペルー"}, "ja"), "トーゴ、ペルー");
  EXPECT_EQ(Culture::JoinList(three, "ar"), "Togo \u0648Peru \u0648Mali");
  EXPECT_EQ(Culture::JoinList({"Peru"}, "fr"), "Peru");
  EXPECT_EQ(Culture::JoinList({}, "en"), "");
}

TEST(RegexTest, LookAroundAndUnicodeBlocks) {
  const Regex bracketed("(?<=\\[)[^\\]]+(?=\\])");
  const auto matches = bracketed.Matches("say [hello] and [bye]");
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[1].text, "bye");
  EXPECT_TRUE(Regex("\\p{InArabic}").IsMatch("مرحبا"));
  EXPECT_FALSE(Regex("\\p{InArabic}").IsMatch("hello"));
  EXPECT_EQ(Regex("(\\d+)").ReplaceAll("a1b22", "<$1>"), "a<1>b<22>");
}

TEST(RegexTest, BrokenPatternMatchesNothing) {
  const Regex broken("(unclosed");
  EXPECT_FALSE(broken.IsValid());
  EXPECT_FALSE(broken.IsMatch("(unclosed"));
  EXPECT_EQ(broken.ReplaceAll("text", "x"), "text");
}

}  // namespace
