#include "mechanics/PropertyText.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace PropertyText {
namespace {

std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

// NOTE: the text is not repeated: a stored value's text may be anything, the device's id too.
[[noreturn]] void NotOfType(const std::string& text, const char* type) {
  throw std::invalid_argument("a text of " + std::to_string(text.size()) + " bytes is not a " + type);
}

template <class T>
T ParseNumber(const std::string& text, const char* type) {
  std::string number = Trimmed(text);
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  T value{};
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) NotOfType(text, type);
  return value;
}

}  // namespace

std::string Format(bool value) { return value ? "True" : "False"; }

std::string Format(int value) { return std::to_string(value); }

std::string Format(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

template <>
bool Parse<bool>(const std::string& text) {
  std::string word = Trimmed(text);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "true") return true;
  if (word == "false") return false;
  NotOfType(text, "boolean");
}

template <>
int Parse<int>(const std::string& text) {
  return ParseNumber<int>(text, "32-bit integer");
}

template <>
float Parse<float>(const std::string& text) {
  return ParseNumber<float>(text, "number");
}

}  // namespace PropertyText
