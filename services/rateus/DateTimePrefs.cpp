#include "services/rateus/DateTimePrefs.h"

#include <chrono>
#include <ctime>

#include "engine/PrefStore.h"

namespace {

constexpr const char* PARTS[] = {".year", ".month", ".day", ".hour", ".minute", ".second", ".millisecond"};

int* PartsOf(DateTime& date, int i) {
  int* parts[] = {&date.year, &date.month, &date.day, &date.hour, &date.minute, &date.second, &date.millisecond};
  return parts[i];
}

double DaysOfDate(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  if (!date.ok()) return DaysOfDate(1, 1, 1);
  return sys_days(date).time_since_epoch().count();
}

}  // namespace

double DateTime::Days() const {
  const double milliseconds = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
  return DaysOfDate(year, month, day) + milliseconds / 86'400'000.0;
}

DateTime DateTime::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

DateTime DateTimePrefs::GetDateTime(const std::string& key, const DateTime& defaultDate) {
  DateTime date = defaultDate;
  for (int i = 0; i < 7; ++i) *PartsOf(date, i) = engine::PrefStore::GetInt(key + PARTS[i], *PartsOf(date, i));
  return date;
}

void DateTimePrefs::SetDateTime(const std::string& key, const DateTime& date) {
  DateTime copy = date;
  for (int i = 0; i < 7; ++i) engine::PrefStore::SetInt(key + PARTS[i], *PartsOf(copy, i));
  engine::PrefStore::Save();
}
