/*
 * Removes repeated keys from a word list in one pass, keeping the remaining entries in their
 * order.
 */
#include "localization/ILanguageParser.h"

#include <set>

#include "engine/Log.h"
#include "localization/KeyWord.h"

namespace LocalizeSpace {

void ILanguageParser::RemoveDuplicates(std::vector<KeyWord>& words) {
  std::set<std::string> seen;
  std::vector<KeyWord> kept;
  for (KeyWord& word : words) {
    // The set holds its own copy of the key, so the entry can be moved out afterwards.
    if (seen.insert(word.Key).second) {
      kept.push_back(std::move(word));
      continue;
    }
    engine::Log::Warning("Key dublicate! '" + word.Key + "' / '" + word.Key + "'");
    engine::Log::Info("Key '" + word.Key + "' was removed!");
  }
  words = std::move(kept);
}

}  // namespace LocalizeSpace
