/*
 * Wraps ICU regular expressions behind UTF-8 strings. The constructor compiles the pattern once;
 * matching, collecting and replacing then convert the text to ICU's UTF-16 form, make a matcher
 * for that one call and convert the results back. A failed compile leaves no pattern behind, and
 * these methods test for that before they touch ICU.
 */
#include "engine/Regex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "engine/Log.h"

namespace engine {
namespace {

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

struct Regex::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(const std::string& pattern, bool ignoreCase) : compiled_(std::make_unique<Compiled>()) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError;
  compiled_->pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern),
                                                      ignoreCase ? UREGEX_CASE_INSENSITIVE : 0, parseError, status));
  if (U_FAILURE(status)) {
    Log::Error("regular expression \"" + pattern + "\" does not compile: " + u_errorName(status));
    // With the pattern dropped IsValid is false, so IsMatch finds nothing and ReplaceAll gives its
    // text back unchanged.
    compiled_->pattern.reset();
  }
}

// Defaulted here because destroying or moving the pointer needs Compiled to be complete, which it
// is not in the header.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::IsValid() const { return compiled_ && compiled_->pattern; }

bool Regex::IsMatch(const std::string& text) const {
  if (!IsValid()) return false;
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to this string without copying it, so it must be a named local that
  // outlives the matcher.
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
  std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
  return U_SUCCESS(status) && matcher->find();
}

std::vector<RegexMatch> Regex::Matches(const std::string& text) const {
  std::vector<RegexMatch> matches;
  if (!IsValid()) return matches;
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
  std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
  if (U_FAILURE(status)) return matches;
  while (matcher->find()) {
    RegexMatch match;
    // A group that took no part gives an empty text, which keeps the indexes fixed: "(a)|(b)" on
    // "b" yields "b", "", "b".
    for (int32_t g = 0; g <= matcher->groupCount(); ++g) match.groups.push_back(Utf8(matcher->group(g, status)));
    match.text = match.groups[0];
    matches.push_back(std::move(match));
  }
  return matches;
}

std::string Regex::ReplaceAll(const std::string& text, const std::string& replacement) const {
  if (!IsValid()) return text;
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
  std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
  if (U_FAILURE(status)) return text;
  const icu::UnicodeString out = matcher->replaceAll(icu::UnicodeString::fromUTF8(replacement), status);
  return U_SUCCESS(status) ? Utf8(out) : text;
}

}  // namespace engine
