#include "engine/Bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <vector>

#include "engine/Culture.h"

namespace engine::Bidi {
namespace {

constexpr char32_t LRO = 0x202D;
constexpr char32_t PDF = 0x202C;
constexpr char32_t PDI = 0x2069;
// What an excess mark becomes for FriBidi: a character of no direction that shows nothing, so
// every place stays where it was.
constexpr char32_t NEUTRAL = 0x200B;

bool OpensEmbedding(char32_t c) { return c == 0x202A || c == 0x202B || c == LRO || c == 0x202E; }
bool OpensIsolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }

// The paragraph as FriBidi may take it.
std::u32string Bounded(std::u32string_view paragraph) {
  std::u32string bounded(paragraph);
  for (std::size_t i : ExcessMarks(paragraph)) bounded[i] = NEUTRAL;
  return bounded;
}

bool IsRightToLeft(char32_t c) {
  const FriBidiCharType type = fribidi_get_bidi_type(c);
  return FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_AN;
}

// Arabic marks that a text shows only when diacritics are kept.
bool IsTashkeel(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

std::u32string LineToVisual(const std::u32string& logical, Direction base) {
  if (logical.empty()) return logical;
  const std::u32string line = Bounded(logical);
  FriBidiParType direction = base == Direction::RightToLeft   ? FRIBIDI_PAR_RTL
                             : base == Direction::LeftToRight ? FRIBIDI_PAR_LTR
                                                              : FRIBIDI_PAR_ON;
  std::vector<FriBidiChar> visual(line.size());
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  if (fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(line.data()), length, &direction, visual.data(), nullptr,
                      nullptr, nullptr) == 0)
    return line;
  std::u32string result;
  result.reserve(visual.size());
  // NOTE: a ligature leaves a zero-width filler where its second letter stood.
  for (FriBidiChar c : visual)
    if (c != FRIBIDI_CHAR_FILL) result.push_back(static_cast<char32_t>(c));
  return result;
}

template <class F>
std::string EachLine(const std::string& text, F&& transform) {
  const std::u32string codes = DecodeUtf8(text);
  std::u32string result, line;
  for (std::size_t i = 0; i <= codes.size(); ++i) {
    if (i < codes.size() && codes[i] != U'\n') {
      if (codes[i] != U'\r') line.push_back(codes[i]);
      continue;
    }
    result += transform(line);
    if (i < codes.size()) result.push_back(U'\n');
    line.clear();
  }
  return EncodeUtf8(result);
}

}  // namespace

std::vector<std::size_t> ExcessMarks(std::u32string_view paragraph) {
  std::vector<std::size_t> excess;
  struct Opening {
    bool isolate, kept;
  };
  std::vector<Opening> open;
  int kept = 0, openIsolates = 0;
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t c = paragraph[i];
    if (OpensEmbedding(c) || OpensIsolate(c)) {
      const bool keep = open.size() < MAX_EXPLICIT_DEPTH && kept < MAX_EXPLICIT_MARKS;
      kept += keep;
      openIsolates += OpensIsolate(c);
      open.push_back({OpensIsolate(c), keep});
      if (!keep) excess.push_back(i);
    } else if (c == PDF) {
      // An embedding's end inside an isolate closes nothing.
      const bool closes = !open.empty() && !open.back().isolate;
      if (!closes || !open.back().kept) excess.push_back(i);
      if (closes) open.pop_back();
    } else if (c == PDI) {
      if (openIsolates == 0) {
        excess.push_back(i);
        continue;
      }
      // An isolate's end closes the embeddings opened inside it too.
      while (!open.back().isolate) open.pop_back();
      if (!open.back().kept) excess.push_back(i);
      open.pop_back();
      --openIsolates;
    }
  }
  return excess;
}

std::string ToVisual(const std::string& text, Direction base) {
  return EachLine(text, [base](const std::u32string& line) { return LineToVisual(line, base); });
}

bool HasRightToLeft(const std::string& text) {
  for (char32_t c : DecodeUtf8(text))
    if (IsRightToLeft(c)) return true;
  return false;
}

std::string MarkVisual(const std::string& line) { return EncodeUtf8(std::u32string(1, LRO)) + line + EncodeUtf8(std::u32string(1, PDF)); }

std::string ForDisplay(const std::string& text) {
  if (!HasRightToLeft(text)) return text;
  return EachLine(text, [](const std::u32string& line) {
    for (char32_t c : line)
      if (IsRightToLeft(c)) return LRO + LineToVisual(line, Direction::Auto) + PDF;
    return line;
  });
}

std::vector<DisplayPlace> DisplayPlaces(const std::string& text) {
  const std::u32string logical = DecodeUtf8(text);
  std::vector<DisplayPlace> places(logical.size());
  for (std::size_t i = 0; i < logical.size(); ++i) places[i].index = static_cast<int>(i);
  if (!HasRightToLeft(text)) return places;
  // What is shown drops carriage returns: one stands where the character after it is shown.
  std::u32string line;
  std::vector<int> shownAs(logical.size());
  for (std::size_t i = 0; i < logical.size(); ++i) {
    shownAs[i] = static_cast<int>(line.size());
    if (logical[i] != U'\r') line.push_back(logical[i]);
  }
  line = Bounded(line);
  const auto length = static_cast<FriBidiStrIndex>(line.size());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  std::vector<FriBidiChar> visual(line.size());
  std::vector<FriBidiStrIndex> toVisual(line.size());
  std::vector<FriBidiLevel> levels(line.size());
  if (length == 0 || fribidi_log2vis(reinterpret_cast<const FriBidiChar*>(line.data()), length, &direction,
                                     visual.data(), toVisual.data(), nullptr, levels.data()) == 0)
    return places;
  // The shown line starts with the override mark and drops the ligatures' fillers, each of which
  // stands just right of its ligature.
  std::vector<int> shown(line.size() + 1);
  int kept = 1;
  for (FriBidiStrIndex v = 0; v < length; ++v) shown[v] = visual[v] == FRIBIDI_CHAR_FILL ? std::max(1, kept - 1) : kept++;
  for (std::size_t i = 0; i < logical.size(); ++i) {
    const int at = shownAs[i];
    places[i] = at < length ? DisplayPlace{shown[toVisual[at]], (levels[at] & 1) != 0} : DisplayPlace{kept, false};
  }
  return places;
}

std::string ShapeArabic(const std::string& text, bool keepDiacritics, bool hinduDigits) {
  std::u32string codes = DecodeUtf8(text);
  std::u32string kept;
  kept.reserve(codes.size());
  for (char32_t c : codes) {
    if (!keepDiacritics && IsTashkeel(c)) continue;
    kept.push_back(hinduDigits && c >= U'0' && c <= U'9' ? c - U'0' + 0x0660 : c);
  }
  return ToVisual(EncodeUtf8(kept), Direction::RightToLeft);
}

std::vector<int> Levels(const std::u32string& paragraph, Direction base) {
  const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> levels(paragraph.size());
  fribidi_get_bidi_types(text, length, types.data());
  for (std::size_t i : ExcessMarks(paragraph)) types[i] = FRIBIDI_TYPE_BN;
  std::vector<int> result(paragraph.size(), 0);
  // NOTE: a paragraph without right-to-left or explicit direction characters is all level 0.
  if (base != Direction::RightToLeft &&
      std::none_of(types.begin(), types.end(), [](FriBidiCharType type) {
        return FRIBIDI_IS_RTL(type) || type == FRIBIDI_TYPE_AN || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type);
      }))
    return result;
  fribidi_get_bracket_types(text, length, types.data(), brackets.data());
  FriBidiParType direction = base == Direction::RightToLeft   ? FRIBIDI_PAR_RTL
                             : base == Direction::LeftToRight ? FRIBIDI_PAR_LTR
                                                              : FRIBIDI_PAR_ON;
  if (paragraph.empty() || fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                                               levels.data()) == 0)
    return result;
  std::copy(levels.begin(), levels.end(), result.begin());
  return result;
}

std::vector<Run> DisplayRuns(const std::vector<int>& levels, int from, int to) {
  std::vector<Run> runs;
  std::vector<int> runLevels;
  for (int i = from; i < to; ++i) {
    if (runs.empty() || levels[i] != runLevels.back()) {
      runs.push_back({i, i + 1, (levels[i] & 1) != 0});
      runLevels.push_back(levels[i]);
    } else {
      runs.back().end = i + 1;
    }
  }
  if (runs.empty()) return runs;
  // From the highest level down to the lowest odd one, reverse every sequence of runs at that
  // level or higher.
  const int highest = *std::max_element(runLevels.begin(), runLevels.end());
  int lowestOdd = highest + 1;
  for (int level : runLevels)
    if (level & 1) lowestOdd = std::min(lowestOdd, level);
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < runs.size();) {
      if (runLevels[i] < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < runs.size() && runLevels[j] >= level) ++j;
      std::reverse(runs.begin() + i, runs.begin() + j);
      std::reverse(runLevels.begin() + i, runLevels.begin() + j);
      i = j;
    }
  }
  return runs;
}

}  // namespace engine::Bidi
