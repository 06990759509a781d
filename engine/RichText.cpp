/*
 * Turns tagged log text into plain text, terminal styles or a single line. Strip and ToAnsi share
 * Walk, which copies ordinary characters and hands each recognised tag to a callback whose result
 * takes the tag's place. OneLine works on characters alone and leaves tags as they are.
 */
#include "engine/RichText.h"

#include <cstdio>
#include <vector>

namespace engine::RichText {
namespace {

struct Tag {
  bool closing = false;
  std::string name;   // "b", "i", "color", "size"
  std::string value;  // after '='
  std::size_t length = 0;
};

// A tag of the known kinds at text[at], or length 0.
Tag ReadTag(std::string_view text, std::size_t at) {
  Tag tag;
  if (text[at] != '<') return tag;
  const std::size_t end = text.find('>', at);
  // With no '>' at most 40 characters on, the '<' counts as ordinary text; Walk copies it and goes
  // on from the next character.
  if (end == std::string_view::npos || end - at > 40) return tag;
  std::string_view body = text.substr(at + 1, end - at - 1);
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  const std::size_t equals = body.find('=');
  tag.name = std::string(body.substr(0, equals));
  if (equals != std::string_view::npos) tag.value = std::string(body.substr(equals + 1));
  if (tag.name != "b" && tag.name != "i" && tag.name != "color" && tag.name != "size") return Tag{};
  tag.length = end - at + 1;
  return tag;
}

std::string AnsiColor(const std::string& value) {
  static const struct {
    const char* name;
    const char* code;
  } NAMED[] = {{"black", "30"}, {"red", "31"}, {"green", "32"},  {"yellow", "33"}, {"orange", "33"},
               {"blue", "34"},  {"magenta", "35"}, {"cyan", "36"}, {"white", "37"}, {"grey", "90"}};
  for (const auto& n : NAMED)
    if (value == n.name) return n.code;
  unsigned r = 0, g = 0, b = 0;
  // "#ff8800" becomes 38;2;255;136;0. Digits after the sixth, such as an alpha value, are ignored.
  if (value.size() >= 7 && value[0] == '#' && std::sscanf(value.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3)
    return "38;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b);
  // An unknown colour gives the terminal's default foreground. It still takes a place on ToAnsi's
  // stack, so its closing tag has an entry to remove.
  return "39";
}

template <class OnTag>
std::string Walk(std::string_view text, OnTag onTag) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Tag tag = ReadTag(text, i);
    if (tag.length == 0) {
      out += text[i++];
      continue;
    }
    out += onTag(tag);
    i += tag.length;
  }
  return out;
}

}  // namespace

std::string Strip(std::string_view text) {
  return Walk(text, [](const Tag&) { return std::string(); });
}

std::string ToAnsi(std::string_view text) {
  // Styles nest; closing one restores what was open before it.
  std::vector<std::string> open;
  std::string result = Walk(text, [&](const Tag& tag) {
    // Size tags vanish, opening and closing alike, without touching the stack.
    if (tag.name == "size") return std::string();
    if (!tag.closing) {
      open.push_back(tag.name == "b" ? "1" : tag.name == "i" ? "3" : AnsiColor(tag.value));
    } else if (!open.empty()) {
      open.pop_back();
    }
    // Each change resets everything and then reapplies the open styles: "<b>a<i>b</i>" emits codes
    // 0;1, then 0;1;3, then 0;1 again.
    std::string codes = "\x1b[0";
    for (const std::string& code : open) codes += ";" + code;
    return codes + "m";
  });
  if (!open.empty()) result += "\x1b[0m";
  return result;
}

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inBreak = false;
  for (char c : text) {
    const bool isBreak = c == '\n' || c == '\r';
    if (isBreak && !inBreak) out += ' ';
    if (!isBreak) out += c;
    inBreak = isBreak;
  }
  // The space was written at the first break character, before it was known that no text follows:
  // "a\r\n" gives "a " and then "a".
  if (inBreak) out.pop_back();  // a trailing break adds nothing
  return out;
}

}  // namespace engine::RichText
