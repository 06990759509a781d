#include "engine/RichText.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(RichTextTest, TagsAreStrippedForFilesAndStyledForTerminals) {
  struct Case {
    const char* text;
    const char* stripped;
    const char* ansi;
  };
  for (const Case& c : {
           Case{"[<color=green><b>AnalyticsManager</b></color>]: ok", "[AnalyticsManager]: ok",
                "[\x1b[0;32m\x1b[0;32;1mAnalyticsManager\x1b[0;32m\x1b[0m]: ok"},
           Case{"<color=#ff8800>warm</color>", "warm", "\x1b[0;38;2;255;136;0mwarm\x1b[0m"},
           Case{"a < b and <unknown> stay", "a < b and <unknown> stay", "a < b and <unknown> stay"},
           Case{"<b>never closed", "never closed", "\x1b[0;1mnever closed\x1b[0m"},
       }) {
    EXPECT_EQ(RichText::Strip(c.text), c.stripped) << c.text;
    EXPECT_EQ(RichText::ToAnsi(c.text), c.ansi) << c.text;
  }
}

TEST(RichTextTest, AMessageStaysOnOneLine) {
  EXPECT_EQ(RichText::OneLine("Error downloading: x\nError: refused\r\n"), "Error downloading: x Error: refused");
  EXPECT_EQ(RichText::OneLine("plain"), "plain");
}

}  // namespace
