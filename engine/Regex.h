#pragma once
// Regular expressions with look-around and Unicode properties and blocks (\p{InArabic}).
// Texts are UTF-8.

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RegexMatch {
  std::string text;
  std::vector<std::string> groups;  // groups[0] is the whole match
};

class Regex {
 public:
  // A pattern that does not compile is logged; it then matches nothing.
  explicit Regex(const std::string& pattern, bool ignoreCase = false);
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;

  bool IsValid() const;
  bool IsMatch(const std::string& text) const;
  std::vector<RegexMatch> Matches(const std::string& text) const;
  // $1 … in the replacement name groups.
  std::string ReplaceAll(const std::string& text, const std::string& replacement) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace engine
