#include "engine/PrefStore.h"

#include <signal.h>
#include <sqlite3.h>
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

// A raw connection to the store file of a test, for making damage or holding locks.
class RawStore {
 public:
  explicit RawStore(const std::filesystem::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~RawStore() { sqlite3_close(db_); }
  void Exec(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
  }
  std::string One(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
    std::string text = sqlite3_step(statement) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    return text;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Rows this store never writes, put in a valid store file by hand; each is skipped alone.
TEST_F(PrefStoreTest, RowsItDoesNotWriteAreSkippedWithOneLine) {
  PrefStore::SetInt("kept", 7);
  PrefStore::SetString("text", "still here");
  Application::Shutdown();
  RawStore raw(DataDir() / "prefs.sqlite");
  const char* rows[] = {
      "INSERT INTO prefs VALUES (NULL, 0, 1, NULL, NULL)",           // no key
      "INSERT INTO prefs VALUES ('unknown kind', 9, 1, NULL, NULL)",
      "INSERT INTO prefs VALUES ('kind as text', 'int', 1, NULL, NULL)",
      "INSERT INTO prefs VALUES ('int without value', 0, NULL, NULL, NULL)",
      "INSERT INTO prefs VALUES ('int too large', 0, 4294967296, NULL, NULL)",
      "INSERT INTO prefs VALUES ('float too large', 1, NULL, 1e300, NULL)",
      "INSERT INTO prefs VALUES ('text without value', 2, NULL, NULL, NULL)",
  };
  for (const char* row : rows) raw.Exec(row);
  Logs().Clear();
  Application::Init(Options());
  EXPECT_EQ(PrefStore::GetInt("kept"), 7);
  EXPECT_EQ(PrefStore::GetString("text"), "still here");
  for (const char* key : {"unknown kind", "kind as text", "int without value", "int too large", "float too large",
                          "text without value"})
    EXPECT_FALSE(PrefStore::HasKey(key)) << key;
  EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "skipped 7 unreadable row(s)"));
  EXPECT_FALSE(Logs().Contains("moved aside")) << "the file itself is sound";
}

TEST_F(PrefStoreTest, ADamagedKeyIndexIsRebuiltAndTheValuesKept) {
  for (int i = 0; i < 20; ++i) PrefStore::SetInt("key " + std::to_string(i), i);
  Application::Shutdown();
  const auto file = DataDir() / "prefs.sqlite";
  {
    // The key index swaps its pages with an empty one: every row goes missing from it.
    RawStore raw(file);
    raw.Exec("CREATE TABLE other (x TEXT PRIMARY KEY)");
    const std::string keys = raw.One("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_prefs_1'");
    const std::string empty = raw.One("SELECT rootpage FROM sqlite_schema WHERE name = 'sqlite_autoindex_other_1'");
    raw.Exec("PRAGMA writable_schema = ON");
    raw.Exec("UPDATE sqlite_schema SET rootpage = " + empty + " WHERE name = 'sqlite_autoindex_prefs_1'");
    raw.Exec("UPDATE sqlite_schema SET rootpage = " + keys + " WHERE name = 'sqlite_autoindex_other_1'");
  }
  // A save through the damaged index adds a second row for its key instead of replacing it.
  RawStore(file).Exec("INSERT OR REPLACE INTO prefs VALUES ('key 7', 0, 70, NULL, NULL)");
  ASSERT_EQ(RawStore(file).One("SELECT count(*) FROM prefs NOT INDEXED WHERE key = 'key 7'"), "2");
  Logs().Clear();
  Application::Init(Options());
  EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "key index was damaged and is rebuilt"));
  EXPECT_FALSE(Logs().Contains("moved aside"));
  EXPECT_EQ(PrefStore::GetInt("key 7"), 70) << "the newest row of a doubled key";
  EXPECT_EQ(PrefStore::GetInt("key 8"), 8);
  PrefStore::SetInt("key 8", 80);  // a save through the rebuilt index replaces the row
  Restart();
  EXPECT_EQ(PrefStore::GetInt("key 8"), 80);
  EXPECT_EQ(PrefStore::GetInt("key 19"), 19);
  EXPECT_EQ(RawStore(file).One("PRAGMA integrity_check"), "ok");
  EXPECT_EQ(RawStore(file).One("SELECT count(*) FROM prefs"), "20");
}

TEST_F(PrefStoreTest, AStoreHeldByAnotherConnectionIsNotTakenForDamage) {
  PrefStore::SetString("uniqueID", "first");
  Application::Shutdown();
  const auto file = DataDir() / "prefs.sqlite";
  {
    RawStore other(file);
    other.Exec("BEGIN EXCLUSIVE");
    Logs().Clear();
    Application::Init(Options());
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "held by another Terrella"));
    EXPECT_FALSE(Logs().Contains("moved aside"));
    PrefStore::SetString("uniqueID", "second");
    PrefStore::Save();
    Application::Shutdown();
    other.Exec("COMMIT");
  }
  for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.sqlite.broken-")) << entry.path();
  Application::Init(Options());
  EXPECT_EQ(PrefStore::GetString("uniqueID"), "first");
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
