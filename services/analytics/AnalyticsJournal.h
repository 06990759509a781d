#pragma once
// The local usage journal of the desktop build: one table in an SQLite file of the data folder
// holding the last records (events, their parameters, user properties, custom data). Nothing in
// it leaves the machine. A journal that cannot be written logs one line and records nothing more
// in this run.

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace AnalyticsManager {

class AnalyticsJournal {
 public:
  static constexpr const char* FILE_NAME = "analytics.sqlite";
  static constexpr int MAX_RECORDS = 10000;

  struct Record {
    std::string time;    // UTC, ISO 8601
    std::string method;  // the plug-in method: "logEvent", "setUserProperty", …
    std::string name;    // the event or property name; empty for custom data
    std::string data;    // parameters as a JSON object, or the property's value
  };

  explicit AnalyticsJournal(std::filesystem::path file, int maxRecords = MAX_RECORDS);
  ~AnalyticsJournal();
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  // Appends one record and drops the oldest beyond the cap; it survives the process being
  // killed once this returns.
  void Append(const std::string& method, const std::string& name, const std::string& data);
  const std::filesystem::path& File() const { return file_; }

  // The records of a journal file, oldest first (none when it is missing or unreadable).
  static std::vector<Record> Read(const std::filesystem::path& file);

 private:
  bool Open();
  void Fail(const std::string& what);

  std::filesystem::path file_;
  int maxRecords_;
  sqlite3* db_ = nullptr;
  bool failed_ = false;
};

}  // namespace AnalyticsManager
