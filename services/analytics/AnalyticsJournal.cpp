#include "services/analytics/AnalyticsJournal.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"

namespace AnalyticsManager {
namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS journal (id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT NULL, "
    "method TEXT NOT NULL, name TEXT NOT NULL, data TEXT NOT NULL)";
constexpr const char* APPEND =
    "INSERT INTO journal (time, method, name, data) VALUES (?1, ?2, ?3, ?4);";
constexpr const char* TRIM = "DELETE FROM journal WHERE id <= (SELECT MAX(id) FROM journal) - ?1";

std::string NowUtc() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
  return text;
}

// Runs one statement with text parameters and an optional integer; SQLITE_DONE when it worked.
int Run(sqlite3* db, const char* sql, std::initializer_list<std::string> texts, long long number = -1) {
  sqlite3_stmt* statement = nullptr;
  int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (result != SQLITE_OK) return result;
  int index = 1;
  for (const std::string& text : texts)
    sqlite3_bind_text(statement, index++, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (number >= 0) sqlite3_bind_int64(statement, index, number);
  result = sqlite3_step(statement);
  sqlite3_finalize(statement);
  return result;
}

}  // namespace

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, int maxRecords)
    : file_(std::move(file)), maxRecords_(maxRecords) {}

AnalyticsJournal::~AnalyticsJournal() { sqlite3_close(db_); }

void AnalyticsJournal::Fail(const std::string& what) {
  engine::Log::Error("analytics journal " + file_.string() + ": " + what + "; usage is not recorded in this run");
  failed_ = true;
  sqlite3_close(db_);
  db_ = nullptr;
}

bool AnalyticsJournal::Open() {
  if (db_) return true;
  if (failed_) return false;
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Fail(db_ ? sqlite3_errmsg(db_) : "cannot open");
    return false;
  }
  sqlite3_busy_timeout(db_, 200);
  // NOTE: a write-ahead log synced at checkpoints keeps each record through a killed process
  // (only a power cut may lose the last ones) without a disk sync on the main thread per event.
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, SCHEMA, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Fail(sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

void AnalyticsJournal::Append(const std::string& method, const std::string& name, const std::string& data) {
  if (!Open()) return;
  // NOTE: the record and the trim commit together, so the cap holds even after a kill.
  bool written = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                 Run(db_, APPEND, {NowUtc(), method, name, data}) == SQLITE_DONE &&
                 Run(db_, TRIM, {}, maxRecords_) == SQLITE_DONE &&
                 sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!written) {
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    Fail(error);
  }
}

std::vector<AnalyticsJournal::Record> AnalyticsJournal::Read(const std::filesystem::path& file) {
  std::vector<Record> records;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT time, method, name, data FROM journal ORDER BY id", -1, &rows, nullptr) ==
        SQLITE_OK) {
      auto column = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, i))); };
      while (sqlite3_step(rows) == SQLITE_ROW) records.push_back({column(0), column(1), column(2), column(3)});
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return records;
}

}  // namespace AnalyticsManager
