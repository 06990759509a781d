#include "program/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, OptionsAndErrors) {
  std::string error;
  const auto line = program::ParseCommandLine(
      {"--headless", "--frames", "200", "--window", "800x600", "--language", "Russian", "--data-dir", "/tmp/x",
       "--no-analytics"},
      error);
  ASSERT_TRUE(line) << error;
  EXPECT_TRUE(line->headless);
  EXPECT_EQ(line->frames, 200);
  EXPECT_EQ(line->windowWidth, 800);
  EXPECT_EQ(line->windowHeight, 600);
  EXPECT_EQ(line->language, "Russian");
  EXPECT_TRUE(line->noAnalytics);
  EXPECT_FALSE(program::ParseCommandLine({}, error)->noAnalytics);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--frames"}, {"--frames", "-1"}, {"--window", "800"}, {"--bogus"},
        {"--language", "Klingon"}}) {
    EXPECT_FALSE(program::ParseCommandLine(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
  EXPECT_NE(error.find("known names: Afrikaans, Arabic"), std::string::npos) << error;
  for (const char* known : {"ru_RU", "zh_TW", "ChineseSimplified", "pt"})
    EXPECT_TRUE(program::ParseCommandLine({"--language", known}, error)) << known << ": " << error;
  EXPECT_TRUE(program::ParseCommandLine({"--version"}, error)->version);
}

}  // namespace
