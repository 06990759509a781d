#include "game/Milestones.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/PerRun.h"
#include "engine/PrefStore.h"

namespace FindIt::Milestones {
namespace {

struct Reached {
  engine::Event<const std::string&> reached;
};

// One item a line.
std::set<std::string> Kept(const std::string& key) {
  std::set<std::string> items;
  std::istringstream lines(engine::PrefStore::GetString(key));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) items.insert(line);
  return items;
}

}  // namespace

engine::Event<const std::string&>& onReached() { return engine::PerRun<Reached>().reached; }

std::size_t Keep(const std::string& key, const std::string& item) {
  std::set<std::string> items = Kept(key);
  if (item.empty() || item.find('\n') != std::string::npos || !items.insert(item).second) return items.size();
  std::string text;
  for (const std::string& kept : items) text += kept + "\n";
  engine::PrefStore::SetString(key, text);
  return items.size();
}

bool KeptAll(const std::string& key, const std::vector<std::string>& items) {
  const std::set<std::string> kept = Kept(key);
  return std::all_of(items.begin(), items.end(), [&](const std::string& item) { return kept.count(item) > 0; });
}

}  // namespace FindIt::Milestones
