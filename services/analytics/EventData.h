#pragma once
// Event parameters and custom data: text to text, iterated in the order the keys were first set.

#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace AnalyticsManager {

class EventData {
 public:
  using Entry = std::pair<std::string, std::string>;
  using const_iterator = std::vector<Entry>::const_iterator;

  EventData() = default;
  EventData(std::initializer_list<Entry> entries);

  // The value under the key, added at the end when the key is new.
  std::string& operator[](const std::string& key);
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator erase(const_iterator entry) { return entries_.erase(entry); }
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

// The map as a JSON object, in its order.
std::string ToJson(const EventData& data);
// The map as the platform hands it to a plug-in.
std::map<std::string, std::string> ToPlatformMap(const EventData& data);

}  // namespace AnalyticsManager
