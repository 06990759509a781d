#pragma once
// A date and time kept in the preference store as seven integer entries: the key followed by
// ".year", ".month", ".day", ".hour", ".minute", ".second" and ".millisecond".

#include <string>

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

  // Days since 1970-01-01 00:00 (fractional); a date that does not exist counts as the earliest.
  double Days() const;
  // Today's local date at midnight.
  static DateTime Today();
  bool operator==(const DateTime&) const = default;
};

namespace DateTimePrefs {

// Each part from the store, with the matching part of `defaultDate` when it is missing.
DateTime GetDateTime(const std::string& key, const DateTime& defaultDate);
// Writes the seven parts and flushes the store.
void SetDateTime(const std::string& key, const DateTime& date);

}  // namespace DateTimePrefs
