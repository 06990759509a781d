#include "engine/PrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <variant>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* FILE_NAME = "prefs.sqlite";
using Value = std::variant<std::int32_t, float, std::string>;

struct Store {
  sqlite3* db = nullptr;
  std::filesystem::path path;
  std::map<std::string, Value> values;
  std::set<std::string> dirty;     // written or deleted since the last save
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

// Reads every row into memory; false when the file is not a usable store.
bool Load(sqlite3* db, std::map<std::string, Value>& values) {
  if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, "
                "ivalue INTEGER, fvalue REAL, svalue TEXT)"))
    return false;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return false;
  bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy) return false;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, ivalue, fvalue, svalue FROM prefs", -1, &rows, nullptr) != SQLITE_OK)
    return false;
  int step;
  while ((step = sqlite3_step(rows)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    switch (sqlite3_column_int(rows, 1)) {
      case 0: values[key] = static_cast<std::int32_t>(sqlite3_column_int(rows, 2)); break;
      case 1: values[key] = static_cast<float>(sqlite3_column_double(rows, 3)); break;
      default: {
        const unsigned char* text = sqlite3_column_text(rows, 4);
        values[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  sqlite3_finalize(rows);
  return step == SQLITE_DONE;
}

sqlite3* OpenFile(const std::filesystem::path& path, std::map<std::string, Value>& values) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK && Load(db, values)) return db;
  sqlite3_close(db);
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

bool BindAndStep(sqlite3_stmt* insert, const std::string& key, const Value& value) {
  sqlite3_reset(insert);
  sqlite3_clear_bindings(insert);
  sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(insert, 2, static_cast<int>(value.index()));
  if (auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(insert, 3, *i);
  if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(insert, 4, *f);
  if (auto* s = std::get_if<std::string>(&value)) sqlite3_bind_text(insert, 5, s->c_str(), -1, SQLITE_TRANSIENT);
  return sqlite3_step(insert) == SQLITE_DONE;
}

}  // namespace

void PrefStore::Open(const std::filesystem::path& folder) {
  Close();
  Store& s = S();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  s.path = folder / FILE_NAME;
  s.db = OpenFile(s.path, s.values);
  if (!s.db) {
    if (std::filesystem::exists(s.path)) MoveAside(s.path);
    s.db = OpenFile(s.path, s.values);
    if (!s.db) Log::Error("preference store " + s.path.string() + " cannot be created; values last this run only");
  }
}

void PrefStore::Close() {
  Store& s = S();
  if (s.db) {
    Save();
    sqlite3_close(s.db);
  }
  s = Store{};
}

std::filesystem::path PrefStore::FilePath() { return S().path; }

std::int32_t PrefStore::GetInt(const std::string& key, std::int32_t d) { return Read<std::int32_t>(key).value_or(d); }
float PrefStore::GetFloat(const std::string& key, float d) { return Read<float>(key).value_or(d); }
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
  if (!Exec(s.db, "BEGIN IMMEDIATE")) return;
  bool ok = !s.clearAll || Exec(s.db, "DELETE FROM prefs");
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* remove = nullptr;
  ok = ok && sqlite3_prepare_v2(s.db, "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3, ?4, ?5)", -1, &insert,
                                nullptr) == SQLITE_OK;
  ok = ok && sqlite3_prepare_v2(s.db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr) == SQLITE_OK;
  for (auto it = s.dirty.begin(); ok && it != s.dirty.end(); ++it) {
    auto value = s.values.find(*it);
    if (value != s.values.end()) {
      ok = BindAndStep(insert, *it, value->second);
    } else {
      sqlite3_reset(remove);
      sqlite3_bind_text(remove, 1, it->c_str(), -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(remove) == SQLITE_DONE;
    }
  }
  sqlite3_finalize(insert);
  sqlite3_finalize(remove);
  if (ok && Exec(s.db, "COMMIT")) {
    s.dirty.clear();
    s.clearAll = false;
  } else {
    Log::Error(std::string("preference store: saving failed: ") + sqlite3_errmsg(s.db));
    Exec(s.db, "ROLLBACK");
  }
}

}  // namespace engine
