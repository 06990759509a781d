// The preference store opened on a sound file holding arbitrary rows: any key, kind and values
// of any SQL type.

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/PrefStore.h"
#include "fuzz/FuzzRun.h"

namespace {

// Picks one of SQLite's five value types, whatever type the column declares. Once the input runs
// out the choice falls to 0, so the rest of a row becomes NULL.
void BindAny(FuzzedDataProvider& input, sqlite3_stmt* statement, int column) {
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: sqlite3_bind_null(statement, column); break;
    case 1: sqlite3_bind_int64(statement, column, input.ConsumeIntegral<sqlite3_int64>()); break;
    case 2: sqlite3_bind_double(statement, column, input.ConsumeFloatingPoint<double>()); break;
    case 3: {
      const std::string text = input.ConsumeRandomLengthString(64);
      // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text is gone before
      // the statement is stepped.
      sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    default: {
      const std::vector<std::uint8_t> bytes = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, 16));
      // An empty vector may give a null pointer, which SQLite binds as NULL rather than as an
      // empty blob.
      sqlite3_bind_blob(statement, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  std::error_code ignored;
  // The file of the previous input must go, or CREATE TABLE would fail and its old rows would
  // remain. The folder is made again because SQLite creates the file but not its folder.
  std::filesystem::remove_all(run.DataDir(), ignored);
  std::filesystem::create_directories(run.DataDir());
  FuzzedDataProvider input(data, size);
  sqlite3* db = nullptr;
  sqlite3_open((run.DataDir() / "prefs.sqlite").c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
               "svalue TEXT)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  // OR IGNORE skips a row that repeats a key or has a NULL kind, and the loop goes on with the
  // next.
  sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs VALUES (?1, ?2, ?3, ?4, ?5)", -1, &insert, nullptr);
  for (int row = 0; row < 64 && input.remaining_bytes() > 0; ++row) {
    // A stepped statement must be reset before it can be bound again. Reset keeps the old
    // bindings, but all five are replaced here.
    sqlite3_reset(insert);
    for (int column = 1; column <= 5; ++column) BindAny(input, insert, column);
    sqlite3_step(insert);
  }
  // The statement goes first, since sqlite3_close refuses a connection with open statements; the
  // store then opens the file with no other connection on it.
  sqlite3_finalize(insert);
  sqlite3_close(db);
  engine::PrefStore::Open(run.DataDir());
  for (const char* key : {"SESSION", "earthSpeed", "uniqueID", "sound"}) {
    engine::PrefStore::GetInt(key);
    engine::PrefStore::GetFloat(key);
    engine::PrefStore::GetFloat(key, 0, 0, 1);
    engine::PrefStore::GetString(key);
  }
  engine::PrefStore::SetInt("SESSION", 2);
  engine::PrefStore::DeleteKey("uniqueID");
  engine::PrefStore::Save();
  engine::PrefStore::Close();
  return 0;
}
