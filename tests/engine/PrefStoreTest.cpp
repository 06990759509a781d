#include "engine/PrefStore.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class PrefStoreTest : public testing_support::EngineTest {};

TEST_F(PrefStoreTest, ValuesByKindWithDefaults) {
  EXPECT_EQ(PrefStore::GetInt("missing", 5), 5);
  PrefStore::SetInt("SESSION", 3);
  PrefStore::SetFloat("sound", 0.25f);
  PrefStore::SetString("name", "Земля");
  EXPECT_EQ(PrefStore::GetInt("SESSION"), 3);
  EXPECT_FLOAT_EQ(PrefStore::GetFloat("sound"), 0.25f);
  EXPECT_EQ(PrefStore::GetString("name"), "Земля");
  EXPECT_EQ(PrefStore::GetFloat("SESSION", -1), -1) << "a key of another kind reads as its default";
  EXPECT_TRUE(PrefStore::HasKey("name"));
  PrefStore::DeleteKey("name");
  EXPECT_FALSE(PrefStore::HasKey("name"));
}

TEST_F(PrefStoreTest, SavedAndUnsavedValuesSurviveAnOrderlyRestart) {
  PrefStore::SetInt("saved", 1);
  PrefStore::Save();
  PrefStore::SetInt("flushed at exit", 2);
  PrefStore::SetString("gone", "x");
  PrefStore::Save();
  PrefStore::DeleteKey("gone");
  Restart();
  EXPECT_EQ(PrefStore::GetInt("saved"), 1);
  EXPECT_EQ(PrefStore::GetInt("flushed at exit"), 2);
  EXPECT_FALSE(PrefStore::HasKey("gone")) << "a deletion is written too";
}

TEST_F(PrefStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreUsed) {
  Application::Shutdown();
  const auto file = DataDir() / "prefs.sqlite";
  std::ofstream(file, std::ios::trunc) << "this is not a database, but somebody's data";
  Application::Init(Options());
  EXPECT_TRUE(Logs().Contains(LogLevel::Error, "cannot be read; moved aside"));
  PrefStore::SetInt("fresh", 1);
  PrefStore::Save();
  EXPECT_EQ(PrefStore::GetInt("fresh"), 1);
  int asideFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
    if (entry.path().filename().string().starts_with("prefs.sqlite.broken-")) {
      ++asideFiles;
      std::ifstream in(entry.path());
      std::string kept((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(kept, "this is not a database, but somebody's data");
    }
  EXPECT_EQ(asideFiles, 1);
}

TEST(PrefStoreKillTest, SavedValuesSurviveAKilledProcess) {
  testing_support::TempDir folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Log::SetQuiet(true);
    PrefStore::Open(folder.Path());
    PrefStore::SetInt("saved", 42);
    PrefStore::Save();
    PrefStore::SetInt("unsaved", 1);
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  PrefStore::Open(folder.Path());
  EXPECT_EQ(PrefStore::GetInt("saved"), 42);
  EXPECT_FALSE(PrefStore::HasKey("unsaved"));
  PrefStore::Close();
}

}  // namespace
