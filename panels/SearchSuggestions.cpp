#include "panels/SearchSuggestions.h"

#include <algorithm>
#include <limits>

#include "engine/Culture.h"

namespace UI::Search {
namespace {

constexpr std::size_t MIN_LETTERS = 3;
constexpr std::size_t MAX_LETTERS = 40;  // longer than any name: no guess, and no long work
constexpr std::size_t LETTERS_PER_SLIP = 3;

// Slips between `a` and the best-fitting start of `b` (its first |a| − 1 to |a| + 1 letters):
// substitutions, insertions, deletions and swaps of neighbours.
std::size_t SlipsToStart(const std::u32string& a, const std::u32string& b) {
  const std::size_t n = a.size(), m = std::min(b.size(), n + 1);
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  std::size_t best = std::numeric_limits<std::size_t>::max();
  for (std::size_t j = n > 0 ? n - 1 : 0; j <= m; ++j) best = std::min(best, d[n][j]);
  return best;
}

}  // namespace

std::vector<SearchElement> ClosestNames(const std::string& query, const std::vector<SearchElement>& candidates,
                                        std::size_t count, const std::string& locale) {
  const std::u32string key = engine::DecodeUtf8(engine::Culture::CaseKey(query, locale));
  if (key.size() < MIN_LETTERS || key.size() > MAX_LETTERS) return {};
  const std::size_t allowed = std::max<std::size_t>(1, key.size() / LETTERS_PER_SLIP);
  std::vector<std::pair<std::size_t, const SearchElement*>> near;
  for (const SearchElement& candidate : candidates) {
    std::size_t slips = std::numeric_limits<std::size_t>::max();
    for (const std::string* name : {&candidate.name, &candidate.defaultName})
      if (!name->empty())
        slips = std::min(slips, SlipsToStart(key, engine::DecodeUtf8(engine::Culture::CaseKey(*name, locale))));
    if (slips <= allowed) near.emplace_back(slips, &candidate);
  }
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<SearchElement> closest;
  for (std::size_t i = 0; i < near.size() && i < count; ++i) closest.push_back(*near[i].second);
  return closest;
}

}  // namespace UI::Search
