#include "panels/AbstractSearchType.h"

#include <unordered_map>

#include "content/ServerInfoController.h"
#include "engine/Culture.h"
#include "engine/Device.h"

namespace UI::Search {
namespace {

// Names are keyed again only when they or the culture change: a keystroke then costs a look-up
// per name instead of a case mapping.
const std::string& CachedKey(const std::string& text, const std::string& locale) {
  struct Cache {
    std::string locale;
    std::unordered_map<std::string, std::string> keys;
  };
  static Cache cache;
  if (cache.locale != locale || cache.keys.size() > 20000) {
    cache.keys.clear();
    cache.locale = locale;
  }
  auto found = cache.keys.find(text);
  if (found == cache.keys.end()) found = cache.keys.emplace(text, engine::Culture::CaseKey(text, locale)).first;
  return found->second;
}

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

AbstractSearchType::Query::Query(const std::string& search)
    : key(engine::Culture::CaseKey(search, engine::Device::CultureName())), locale(engine::Device::CultureName()) {
  if (search.empty()) key.clear();
}

bool AbstractSearchType::IsMatch(const ServerControl::ServerInfoObject& record, const Query& query) {
  if (query.key.empty()) return true;
  if (BeginsWith(CachedKey(record.defaultName, query.locale), query.key)) return true;
  return record.name() && BeginsWith(CachedKey(*record.name(), query.locale), query.key);
}

std::vector<const ServerControl::ServerInfoObject*> AbstractSearchType::Matching(const std::string& search,
                                                                                bool (*inCategory)(std::string_view)) {
  std::vector<const ServerControl::ServerInfoObject*> found;
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!catalogue) return found;
  const Query query(search);
  for (const ServerControl::ServerInfoObject& record : catalogue->ObjectsInfoList())
    if (inCategory(record.categoryId) && IsMatch(record, query)) found.push_back(&record);
  return found;
}

}  // namespace UI::Search
