#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "tests/harness/TempDir.h"

namespace {

// The whole program, headless for a few frames, with both outputs into a pipe nobody reads and
// its working folder deleted: it ends normally and has saved what it stores.
TEST(ProgramRunTest, AClosedOutputAndADeletedWorkingFolderDoNotEndTheRun) {
  testing_support::TempDir data;
  testing_support::TempDir work;
  int output[2];
  ASSERT_EQ(pipe(output), 0);
  close(output[0]);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(output[1], STDERR_FILENO);
    if (chdir(work.Path().c_str()) != 0 || rmdir(work.Path().c_str()) != 0) _exit(100);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    execl(TERRELLA_PROGRAM, "terrella", "--headless", "--frames", "5", "--data-dir", data.Path().c_str(), nullptr);
    _exit(101);
  }
  close(output[1]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  engine::Log::SetQuiet(true);
  engine::PrefStore::Open(data.Path());
  EXPECT_FALSE(engine::PrefStore::GetString("uniqueID").empty()) << "the run saved what it stores";
  engine::PrefStore::Close();
}

// --stats prints its block once the held state ends; the globe came on screen first.
TEST(ProgramRunTest, StatsReportTheHeldStateAndTheStartUp) {
  testing_support::TempDir data;
  engine::Log::SetQuiet(true);
  engine::PrefStore::Open(data.Path());
  engine::PrefStore::SetInt("desktop_policy_accepted", 1);
  engine::PrefStore::Close();
  const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + TERRELLA_PROGRAM +
                              " --headless --stats --bench-state dragging --bench-seconds 0.2 --data-dir " +
                              data.Path().string() + " 2>/dev/null";
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string output = "\n";  // each line then follows a line break
  char chunk[512];
  while (std::fgets(chunk, sizeof chunk, run)) output += chunk;
  EXPECT_EQ(pclose(run), 0);
  for (const char* line : {"stats over: ", "frames run: ", "frames drawn: ", "frame ms p50 p90 p99 max: ",
                           "cpu s: ", "cpu s per 10 s: ", "rss MiB: ", "peak rss MiB: ", "pss MiB: ",
                           "first frame on screen ms: "})
    EXPECT_NE(output.find(std::string("\n") + line), std::string::npos) << line << " in\n" << output;
  EXPECT_NE(output.find(", dragging\n"), std::string::npos) << output;
  EXPECT_EQ(output.find("globe on screen ms: none"), std::string::npos) << output;
}

}  // namespace
