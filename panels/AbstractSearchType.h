#pragma once
// A kind of search (countries, sights, animals): the records of its category that match a query.

#include <string>
#include <vector>

#include "content/ServerInfoObject.h"
#include "panels/SearchElement.h"

namespace UI::Search {

class AbstractSearchType {
 public:
  virtual ~AbstractSearchType() = default;
  // The matching records in the catalogue's order (the panel sorts them).
  virtual std::vector<SearchElement> Search(const std::string& search) = 0;

 protected:
  // The query prepared once for many records by the current culture's rules.
  struct Query {
    explicit Query(const std::string& search);
    std::string key;  // empty: every record matches
    std::string locale;
  };
  // Whether the record's default name or name begins with the query, ignoring case.
  static bool IsMatch(const ServerControl::ServerInfoObject& record, const Query& query);
  // The catalogue's records whose category passes the test; none without a catalogue.
  static std::vector<const ServerControl::ServerInfoObject*> Matching(const std::string& search,
                                                                       bool (*inCategory)(std::string_view));
};

}  // namespace UI::Search
