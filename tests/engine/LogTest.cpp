#include "engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/harness/TempDir.h"

using namespace engine;

namespace {

std::string Logged(std::string_view message) {
  LogCapture logs;
  Log::SetQuiet(true);
  Log::Info(message);
  return logs.Entries().at(0).text;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LogTest, ALineIsCutAndItsControlCharactersEscaped) {
  const std::string longName(3'000'000, 'n');
  const struct {
    std::string message, logged;
  } CASES[] = {
      {"\x1b[31mred\x1b]2;title\x07", "\\x1b[31mred\\x1b]2;title\\x07"},
      {"two\nlines\tand a tab", "two\nlines\\x09and a tab"},
      {"C1 \xc2\x9b" "31m, a broken byte \x9b", "C1 \\u009b31m, a broken byte \\x9b"},
      {"Ελλάδα 日本", "Ελλάδα 日本"},
      {std::string(2000, 'x') + "日本", std::string(2000, 'x') + "… (2 more)"},
      {"name: " + longName, "name: " + longName.substr(0, 1994) + "… (2998006 more)"},
  };
  for (const auto& c : CASES) EXPECT_EQ(Logged(c.message), c.logged) << c.message.substr(0, 40);
}

TEST(LogTest, TheFileIsSetAsideAtItsSizeKeepingOneOldCopy) {
  testing_support::TempDir temp;
  const auto file = temp.Path() / "terrella.log";
  Log::SetQuiet(true);
  Log::SetFile(file);
  const std::string line(1000, 'a');
  for (int i = 0; i < 2500; ++i) Log::Info(line);  // about 2.5 MB
  Log::Info("last line");
  Log::SetFile({});
  EXPECT_LT(std::filesystem::file_size(file), Log::MAX_FILE_BYTES);
  EXPECT_NE(Read(file).find("last line"), std::string::npos);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), Log::MAX_FILE_BYTES + 1100);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
  // A new run on a full file starts a fresh one.
  std::ofstream(file, std::ios::app) << std::string(Log::MAX_FILE_BYTES, 'b');
  Log::SetFile(file);
  Log::SetFile({});
  EXPECT_LT(std::filesystem::file_size(file), 200u);
  EXPECT_EQ(Read(file.string() + ".1").back(), 'b');
}

}  // namespace
