#include "backend/sdl/SpeechText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>

#include "engine/Culture.h"
#include "engine/OutsideText.h"

namespace backend::SpeechText {
namespace {

enum class Side { Other, Armenian, Letter };

Side SideOf(char32_t c) {
  if (!u_isalpha(static_cast<UChar32>(c))) return Side::Other;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
  return U_SUCCESS(status) && script == USCRIPT_ARMENIAN ? Side::Armenian : Side::Letter;
}

}  // namespace

std::string Clean(std::string_view text) {
  const std::u32string cleaned = engine::DecodeUtf8(engine::OutsideText::Clean(text, MAX_CHARACTERS));
  std::u32string spoken;
  spoken.reserve(cleaned.size());
  Side previous = Side::Other;
  for (const char32_t c : cleaned) {
    const Side side = SideOf(c);
    if (previous != Side::Other && side != Side::Other && previous != side) spoken.push_back(U' ');
    spoken.push_back(c);
    previous = side;
  }
  return engine::EncodeUtf8(spoken);
}

namespace {

bool IsDigit(char32_t c) { return u_charDigitValue(static_cast<UChar32>(c)) >= 0; }

char32_t Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  const icu::UnicodeString& text = symbols.getConstSymbol(which);
  return text.length() > 0 ? static_cast<char32_t>(text.char32At(0)) : U'\0';
}

// The number's length from `at` (digits, groups of three after a group separator, a decimal
// part) and its value in plain digits.
std::size_t NumberAt(const std::u32string& text, std::size_t at, char32_t group, char32_t decimal, std::string& plain) {
  std::size_t end = at;
  const auto digits = [&](std::size_t from) {
    while (from < text.size() && IsDigit(text[from])) plain.push_back(static_cast<char>('0' + u_charDigitValue(static_cast<UChar32>(text[from++]))));
    return from;
  };
  end = digits(end);
  while (end + 3 < text.size() && text[end] == group && IsDigit(text[end + 1]) && IsDigit(text[end + 2]) &&
         IsDigit(text[end + 3]) && (end + 4 == text.size() || !IsDigit(text[end + 4])))
    end = digits(end + 1);
  if (end + 1 < text.size() && text[end] == decimal && IsDigit(text[end + 1])) {
    plain.push_back('.');
    end = digits(end + 1);
  }
  return end - at;
}

}  // namespace

std::string ReadNumbers(std::string_view text, const char* locale, bool inWords) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale where(locale);
  const icu::DecimalFormatSymbols symbols(where, status);
  std::unique_ptr<icu::RuleBasedNumberFormat> words;
  if (inWords) words = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, where, status);
  if (U_FAILURE(status)) return std::string(text);
  const char32_t group = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  const char32_t decimal = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  const std::u32string written = engine::DecodeUtf8(std::string(text));
  std::u32string read;
  for (std::size_t at = 0; at < written.size();) {
    if (!IsDigit(written[at])) {
      read.push_back(written[at++]);
      continue;
    }
    std::string plain;
    const std::size_t length = NumberAt(written, at, group, decimal, plain);
    if (words) {
      icu::UnicodeString spelled;
      words->format(std::stod(plain), spelled);
      std::string utf8;
      read += engine::DecodeUtf8(spelled.toUTF8String(utf8));
    } else {
      for (std::size_t i = at; i < at + length; ++i)
        if (written[i] != group) read.push_back(written[i]);
    }
    at += length;
  }
  return engine::EncodeUtf8(read);
}

}  // namespace backend::SpeechText
