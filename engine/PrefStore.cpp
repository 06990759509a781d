#include "engine/PrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* FILE_NAME = "prefs.sqlite";
enum Kind { INT_KIND = 0, FLOAT_KIND = 1, STRING_KIND = 2 };
using Value = std::variant<std::int32_t, float, std::string>;

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// A prepared statement, finalized however its scope is left.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      sqlite3_finalize(statement_);
      statement_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  explicit operator bool() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }
  int Step() const { return sqlite3_step(statement_); }
  // The column as text; empty optional when it is NULL.
  std::optional<std::string> Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement_, column);
    if (!text) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column));
  }
  int Type(int column) const { return sqlite3_column_type(statement_, column); }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

struct Store {
  Database db;
  std::filesystem::path path;
  std::map<std::string, Value> values;
  std::set<std::string> dirty;  // written or deleted since the last save
  bool clearAll = false;
};

Store& S() {
  static Store store;
  return store;
}

bool Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  Log::Error(std::string("preference store: ") + (error ? error : "unknown error"));
  sqlite3_free(error);
  return false;
}

// One row as a value; empty when the row is not one this store writes (a NULL key, an unknown
// kind, a value missing, of another type or out of range).
std::optional<std::pair<std::string, Value>> RowValue(const Statement& row) {
  const std::optional<std::string> key = row.Text(0);
  if (!key || row.Type(1) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 kind = sqlite3_column_int64(row.get(), 1);
  const int column = kind == INT_KIND ? 2 : kind == FLOAT_KIND ? 3 : 4;
  const int type = row.Type(column);
  const bool typed = kind == INT_KIND     ? type == SQLITE_INTEGER
                     : kind == FLOAT_KIND ? type == SQLITE_FLOAT || type == SQLITE_INTEGER
                                          : type == SQLITE_TEXT;
  if (kind < INT_KIND || kind > STRING_KIND || !typed) return std::nullopt;
  if (kind == INT_KIND) {
    const sqlite3_int64 value = sqlite3_column_int64(row.get(), column);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    return std::pair{*key, Value(static_cast<std::int32_t>(value))};
  }
  if (kind == FLOAT_KIND) {
    const double value = sqlite3_column_double(row.get(), column);
    const double largest = std::numeric_limits<float>::max();
    if (value > largest || value < -largest)
      // NOTE: infinities are kept: they are floats, and the readers check their range.
      if (value != std::numeric_limits<double>::infinity() && value != -std::numeric_limits<double>::infinity())
        return std::nullopt;
    return std::pair{*key, Value(static_cast<float>(value))};
  }
  return std::pair{*key, Value(*row.Text(column))};
}

enum class Outcome { OK, BUSY, DAMAGED };

// Runs a statement that yields no rows, without logging.
Outcome Run(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) & 0xff;
  if (code == SQLITE_OK) return Outcome::OK;
  return code == SQLITE_BUSY || code == SQLITE_LOCKED ? Outcome::BUSY : Outcome::DAMAGED;
}

Outcome IntegrityCheck(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check");
  if (!check) return sqlite3_errcode(db) == SQLITE_BUSY ? Outcome::BUSY : Outcome::DAMAGED;
  const int step = check.Step() & 0xff;
  if (step == SQLITE_BUSY || step == SQLITE_LOCKED) return Outcome::BUSY;
  return step == SQLITE_ROW && check.Text(0) == "ok" ? Outcome::OK : Outcome::DAMAGED;
}

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL, "
    "svalue TEXT)";

// Copies the table's rows, read without the index, into a fresh table; a key the damaged index
// let in twice keeps its newest row.
Outcome RebuildTable(sqlite3* db) {
  const std::string sql = std::string(
                              "BEGIN IMMEDIATE;"
                              "CREATE TEMP TABLE kept AS SELECT key, kind, ivalue, fvalue, svalue FROM prefs NOT INDEXED "
                              "WHERE rowid IN (SELECT max(rowid) FROM prefs NOT INDEXED GROUP BY key);"
                              "DROP TABLE prefs;") +
                          CREATE_TABLE + ";INSERT INTO prefs SELECT * FROM kept; DROP TABLE kept; COMMIT";
  const Outcome rebuilt = Run(db, sql.c_str());
  if (rebuilt != Outcome::OK) Run(db, "ROLLBACK");
  return rebuilt;
}

// Rebuilds the indexes from the tables (the table too when its index let a key in twice); OK
// when the file is then sound.
Outcome RebuildIndex(sqlite3* db) {
  Outcome rebuilt = Run(db, "REINDEX");
  if (rebuilt == Outcome::DAMAGED && RebuildTable(db) == Outcome::OK) rebuilt = Run(db, "REINDEX");
  return rebuilt == Outcome::OK ? IntegrityCheck(db) : rebuilt;
}

// Reads every row into memory.
Outcome Load(sqlite3* db, std::map<std::string, Value>& values) {
  const Outcome created = Run(db, CREATE_TABLE);
  if (created != Outcome::OK) return created;
  Outcome health = IntegrityCheck(db);
  if (health == Outcome::DAMAGED) {
    health = RebuildIndex(db);
    if (health == Outcome::OK) Log::Warning("preference store: its key index was damaged and is rebuilt; values kept");
  }
  if (health != Outcome::OK) return health;
  Statement rows(db, "SELECT key, kind, ivalue, fvalue, svalue FROM prefs");
  if (!rows) return Outcome::DAMAGED;
  int step;
  int skipped = 0;
  while ((step = rows.Step()) == SQLITE_ROW) {
    if (auto row = RowValue(rows))
      values.insert_or_assign(std::move(row->first), std::move(row->second));
    else
      ++skipped;
  }
  if (skipped > 0) Log::Warning("preference store: skipped " + std::to_string(skipped) + " unreadable row(s)");
  if (step == SQLITE_DONE) return Outcome::OK;
  return (step & 0xff) == SQLITE_BUSY ? Outcome::BUSY : Outcome::DAMAGED;
}

// The open file, or nothing with the reason.
Database OpenFile(const std::filesystem::path& path, std::map<std::string, Value>& values, Outcome& outcome) {
  sqlite3* handle = nullptr;
  const int opened = sqlite3_open(path.c_str(), &handle);
  Database db(handle);
  outcome = Outcome::DAMAGED;
  if (opened == SQLITE_OK) {
    // NOTE: another running Terrella holds the file only while it saves; wait for that.
    sqlite3_busy_timeout(db.get(), PrefStore::BUSY_TIMEOUT_MS);
    outcome = Load(db.get(), values);
  }
  if (outcome == Outcome::OK) return db;
  values.clear();
  return nullptr;
}

void MoveAside(const std::filesystem::path& path) {
  const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
  std::filesystem::path aside = path;
  aside += ".broken-" + std::to_string(stamp);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  Log::Error("preference store " + path.string() + " cannot be read; moved aside to " + aside.string() +
             " and started afresh");
}

template <class T>
std::optional<T> Read(const std::string& key) {
  auto it = S().values.find(key);
  if (it == S().values.end()) return std::nullopt;
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return std::nullopt;
}

void Write(const std::string& key, Value value) {
  S().values[key] = std::move(value);
  S().dirty.insert(key);
}

bool BindAndStep(const Statement& insert, const std::string& key, const Value& value) {
  sqlite3_stmt* statement = insert.get();
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
  if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(statement, 3, *i);
  if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 4, *f);
  if (auto* s = std::get_if<std::string>(&value))
    sqlite3_bind_text(statement, 5, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  return insert.Step() == SQLITE_DONE;
}

bool RemoveRow(const Statement& remove, const std::string& key) {
  sqlite3_reset(remove.get());
  sqlite3_bind_text(remove.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
  return remove.Step() == SQLITE_DONE;
}

// Writes the pending changes inside the open transaction.
bool WritePending(Store& s) {
  if (s.clearAll && !Exec(s.db.get(), "DELETE FROM prefs")) return false;
  const Statement insert(s.db.get(), "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3, ?4, ?5)");
  const Statement remove(s.db.get(), "DELETE FROM prefs WHERE key = ?1");
  if (!insert || !remove) return false;
  for (const std::string& key : s.dirty) {
    auto value = s.values.find(key);
    if (!(value != s.values.end() ? BindAndStep(insert, key, value->second) : RemoveRow(remove, key))) return false;
  }
  return true;
}

}  // namespace

void PrefStore::Open(const std::filesystem::path& folder) {
  Close();
  Store& s = S();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  s.path = folder / FILE_NAME;
  Outcome outcome;
  s.db = OpenFile(s.path, s.values, outcome);
  if (outcome == Outcome::BUSY) {
    Log::Error("preference store " + s.path.string() +
               " is held by another Terrella; this session keeps its values in memory only");
    return;
  }
  if (!s.db) {
    if (std::filesystem::exists(s.path)) MoveAside(s.path);
    s.db = OpenFile(s.path, s.values, outcome);
    if (!s.db) Log::Error("preference store " + s.path.string() + " cannot be created; values last this run only");
  }
}

void PrefStore::Close() {
  Store& s = S();
  if (s.db) Save();
  s = Store{};
}

std::filesystem::path PrefStore::FilePath() { return S().path; }

std::int32_t PrefStore::GetInt(const std::string& key, std::int32_t d) { return Read<std::int32_t>(key).value_or(d); }
float PrefStore::GetFloat(const std::string& key, float d) { return Read<float>(key).value_or(d); }
float PrefStore::GetFloat(const std::string& key, float d, float lowest, float highest) {
  const std::optional<float> value = Read<float>(key);
  if (!value) return d;
  if (std::isfinite(*value) && *value >= lowest && *value <= highest) return *value;
  Log::Warning("preference store: \"" + key + "\" holds " + std::to_string(*value) + ", outside [" +
               std::to_string(lowest) + ", " + std::to_string(highest) + "]; using " + std::to_string(d));
  return d;
}
std::string PrefStore::GetString(const std::string& key, const std::string& d) {
  return Read<std::string>(key).value_or(d);
}
void PrefStore::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
void PrefStore::SetFloat(const std::string& key, float value) { Write(key, value); }
void PrefStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }
bool PrefStore::HasKey(const std::string& key) { return S().values.contains(key); }

void PrefStore::DeleteKey(const std::string& key) {
  if (S().values.erase(key) > 0) S().dirty.insert(key);
}

void PrefStore::DeleteAll() {
  S().values.clear();
  S().dirty.clear();
  S().clearAll = true;
}

void PrefStore::Save() {
  Store& s = S();
  if (!s.db || (s.dirty.empty() && !s.clearAll)) return;
  if (!Exec(s.db.get(), "BEGIN IMMEDIATE")) return;
  if (WritePending(s) && Exec(s.db.get(), "COMMIT")) {
    s.dirty.clear();
    s.clearAll = false;
  } else {
    Log::Error(std::string("preference store: saving failed: ") + sqlite3_errmsg(s.db.get()));
    Exec(s.db.get(), "ROLLBACK");
  }
}

}  // namespace engine
