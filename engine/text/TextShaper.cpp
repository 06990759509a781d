#include "engine/text/TextShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_map>

#include "engine/Bidi.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/text/FontFinder.h"

namespace engine {
namespace {

// Shaping happens at this pixel size; layouts scale linearly to the requested size.
constexpr int REFERENCE_SIZE = 64;
// Shaped paragraphs kept for the next frames.
constexpr std::size_t CACHE_LIMIT = 4096;

// The fallback order: the first face that has a character draws it.
constexpr const char* FAMILIES[] = {"DejaVu Sans",     "Noto Naskh Arabic", "WenQuanYi Micro Hei",
                                    "NanumGothic",     "FontAwesome",       "Noto Color Emoji"};

// A face is opened when a character first needs it (the first face at once, for the metrics), so
// a run in one script keeps the other scripts' faces closed.
struct Face {
  FontFace file;
  FontFinder::Coverage* characters = nullptr;  // what the finder says the face covers; null: unknown
  bool tried = false;               // opening was attempted
  FT_Face ft = nullptr;             // null until opened, or when it cannot be
  hb_font_t* hb = nullptr;
  float scale = 1;  // reference pixels per face pixel (bitmap faces have fixed sizes)
  float ascender = 0, height = 0;  // reference pixels
};

struct ShapedGlyph {
  int face;
  std::uint32_t glyph;
  float advance, offsetX, offsetY;  // reference pixels
  int character;
};

// A run shaped in one face and one direction: its characters and its glyphs.
struct ShapedRun {
  int start, end;
  std::size_t firstGlyph, endGlyph;
};

struct Paragraph {
  std::vector<ShapedGlyph> glyphs;  // runs in logical order, glyphs in visual order within a run
  std::vector<ShapedRun> runs;      // in logical order
  std::vector<int> levels;          // bidirectional embedding level per character (odd: right to left)
  std::vector<float> advance;       // reference pixels per character
  std::vector<bool> breakBefore;    // a line may start at this character
};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool Joins(char32_t c) {
  // Spaces and combining marks stay in the run of the character before them.
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return c == U' ' || type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || c == 0x200D || c == 0xFE0F;
}

}  // namespace

struct TextShaper::Impl {
  FT_Library ft = nullptr;
  bool finder = false;
  mutable std::vector<Face> faces;
  std::vector<FontFace> files;
  mutable std::unordered_map<std::string, std::shared_ptr<const Paragraph>> cache;
  mutable std::unique_ptr<icu::BreakIterator> lineBreaks;

  Impl() {
    finder = FontFinder::Start();
    if (FT_Init_FreeType(&ft) != 0 || !finder) {
      Log::Error("fonts: FreeType or the font finder cannot start; text is measured by a fixed rule and not drawn");
      return;
    }
    for (const char* family : FAMILIES) Find(family);
    // The first face that opens gives the metrics of every line.
    while (!faces.empty() && !Opened(0)) {
      FontFinder::Release(faces.front().characters);
      faces.erase(faces.begin());
      files.erase(files.begin());
    }
    if (faces.empty()) Log::Error("fonts: none of the expected font families is installed");
    UErrorCode status = U_ZERO_ERROR;
    lineBreaks.reset(icu::BreakIterator::createLineInstance(icu::Locale::getDefault(), status));
    if (U_FAILURE(status)) lineBreaks.reset();
  }

  ~Impl() {
    for (Face& f : faces) {
      if (f.hb) hb_font_destroy(f.hb);
      if (f.ft) FT_Done_Face(f.ft);
      FontFinder::Release(f.characters);
    }
    if (ft) FT_Done_FreeType(ft);
    if (finder) FontFinder::Stop();
  }

  void Find(const std::string& family) {
    Face face;
    face.file.family = family;
    if (!FontFinder::Find(family, face.file.file, face.file.index, face.characters)) {
      Log::Warning("fonts: family \"" + family + "\" not found");
      return;
    }
    faces.push_back(face);
    files.push_back(face.file);
  }

  // The face ready for shaping, opened on first use; false when it cannot be opened.
  bool Opened(int i) const {
    Face& face = faces[i];
    if (face.tried) return face.ft != nullptr;
    face.tried = true;
    if (FT_New_Face(ft, face.file.file.c_str(), face.file.index, &face.ft) != 0) {
      Log::Warning("fonts: cannot open " + face.file.file);
      face.ft = nullptr;
      return false;
    }
    if (FT_IS_SCALABLE(face.ft)) {
      FT_Set_Pixel_Sizes(face.ft, 0, REFERENCE_SIZE);
    } else {
      FT_Select_Size(face.ft, 0);  // colour emoji come in one fixed size
      face.scale = static_cast<float>(REFERENCE_SIZE) / static_cast<float>(face.ft->size->metrics.y_ppem);
    }
    const FT_Size_Metrics& m = face.ft->size->metrics;
    face.ascender = static_cast<float>(m.ascender) / 64 * face.scale;
    face.height = static_cast<float>(m.height) / 64 * face.scale;
    face.hb = hb_ft_font_create_referenced(face.ft);
    hb_ft_font_set_load_flags(face.hb, FT_LOAD_NO_HINTING | (FT_HAS_COLOR(face.ft) ? FT_LOAD_COLOR : 0));
    return true;
  }

  // Whether the face has the character; the finder's coverage answers first, so a face of another
  // script is not opened to be asked.
  bool Has(int i, char32_t c) const {
    const Face& face = faces[i];
    if (!FontFinder::MayHave(face.characters, c)) return false;
    return Opened(i) && FT_Get_Char_Index(face.ft, c) != 0;
  }

  int FamilyIndex(const std::string& family) const {
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (SameName(faces[i].file.family, family)) return static_cast<int>(i);
    return -1;
  }

  int FaceFor(char32_t c, int preferred, int previous) const {
    if (Joins(c) && previous >= 0) return previous;
    if (preferred >= 0 && Has(preferred, c)) return preferred;
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (Has(static_cast<int>(i), c)) return static_cast<int>(i);
    return previous >= 0 ? previous : 0;
  }

  // The paragraph shaped in runs of one face each; shared, so a later call that trims the
  // cache leaves it valid.
  std::shared_ptr<const Paragraph> Shape(std::u32string_view text, const std::string& font) const {
    // The family's length first: no family name and text can be read as another pair.
    std::string key = std::to_string(font.size()) + ':' + font + EncodeUtf8(std::u32string(text));
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= CACHE_LIMIT) cache.clear();
    auto p = std::make_shared<Paragraph>();
    const int n = static_cast<int>(text.size());
    p->advance.assign(n, 0);
    p->breakBefore.assign(n + 1, false);
    const int preferred = FamilyIndex(font);
    p->levels = Bidi::Levels(std::u32string(text));
    int runStart = 0, runFace = -1;
    for (int i = 0; i < n; ++i) {
      const int face = FaceFor(text[i], preferred, runFace);
      if (face != runFace || (i > runStart && p->levels[i] != p->levels[runStart])) {
        ShapeRun(text, runStart, i, runFace, *p);
        runStart = i;
        runFace = face;
      }
    }
    ShapeRun(text, runStart, n, runFace, *p);
    FindBreaks(text, p->breakBefore);
    return cache.emplace(std::move(key), std::move(p)).first->second;
  }

  void ShapeRun(std::u32string_view text, int start, int end, int faceIndex, Paragraph& p) const {
    if (start >= end || faceIndex < 0 || !Opened(faceIndex)) return;
    const Face& face = faces[faceIndex];
    const int n = static_cast<int>(text.size());
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), n, start, end - start);
    // The direction is the bidirectional level's, so a run already in display order stays so.
    hb_buffer_set_direction(buffer, (p.levels[start] & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.hb, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    p.runs.push_back({start, end, p.glyphs.size(), p.glyphs.size() + count});
    for (unsigned i = 0; i < count; ++i) {
      const float advance = static_cast<float>(pos[i].x_advance) / 64 * face.scale;
      const int character = static_cast<int>(info[i].cluster);
      p.glyphs.push_back({faceIndex, info[i].codepoint, advance, static_cast<float>(pos[i].x_offset) / 64 * face.scale,
                          static_cast<float>(pos[i].y_offset) / 64 * face.scale, character});
      if (character >= 0 && character < n) p.advance[character] += advance;
    }
    hb_buffer_destroy(buffer);
  }

  // Marks where ICU's line rules allow a line to begin, walking the text once.
  void FindBreaks(std::u32string_view text, std::vector<bool>& breakBefore) const {
    if (!lineBreaks) return;
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    lineBreaks->setText(u);
    int32_t unit = 0, character = 0;
    for (int32_t b = lineBreaks->first(); b != icu::BreakIterator::DONE; b = lineBreaks->next()) {
      character += u.countChar32(unit, b - unit);
      unit = b;
      if (character < static_cast<int32_t>(breakBefore.size())) breakBefore[character] = true;
    }
  }

  // Adds the lines of one paragraph (text without line feeds starting at `offset`).
  void LayOutParagraph(std::u32string_view paragraph, int offset, const TextLayoutRequest& request,
                       TextLayout& layout) const {
    const float k = request.fontSize / REFERENCE_SIZE;
    const std::shared_ptr<const Paragraph> shaped = Shape(paragraph, request.font);
    const int n = static_cast<int>(paragraph.size());
    // Greedy filling: break at the last allowed place before the width runs out.
    std::vector<int> starts{0};
    float width = 0;
    int lastBreak = -1;
    for (int i = 0; i < n; ++i) {
      if (shaped->breakBefore[i] && i > starts.back()) lastBreak = i;
      const float w = shaped->advance[i] * k;
      if (request.width > 0 && width + w > request.width && i > starts.back()) {
        const int at = lastBreak > starts.back() ? lastBreak : i;
        starts.push_back(at);
        width = 0;
        for (int j = at; j < i; ++j) width += shaped->advance[j] * k;
        lastBreak = -1;
      }
      width += w;
    }
    for (std::size_t l = 0; l < starts.size(); ++l) {
      const int from = starts[l];
      const int to = l + 1 < starts.size() ? starts[l + 1] : n;
      // Spaces at the end of a wrapped line take no width.
      int end = to;
      while (end > from && paragraph[end - 1] == U' ') --end;
      float lineWidth = 0;
      for (int j = from; j < end; ++j) lineWidth += shaped->advance[j];
      layout.lineStarts.push_back(offset + from);
      layout.lineWidths.push_back(lineWidth * k);
      layout.size.x = std::max(layout.size.x, lineWidth * k);
    }
    if (!request.glyphs) return;
    // Each line's glyphs, its level runs in display order (right-to-left runs from their last
    // shaped run to their first).
    std::size_t firstRun = 0;
    for (std::size_t l = 0; l < starts.size(); ++l) {
      const int from = starts[l];
      const int to = l + 1 < starts.size() ? starts[l + 1] : n;
      while (firstRun < shaped->runs.size() && shaped->runs[firstRun].end <= from) ++firstRun;
      std::size_t endRun = firstRun;
      while (endRun < shaped->runs.size() && shaped->runs[endRun].start < to) ++endRun;
      std::vector<PlacedGlyph>& line = layout.lineGlyphs.emplace_back();
      float pen = 0;
      // A run's glyphs go with its clusters, rising (left to right) or falling (right to left), so
      // the part of the run on this line is found by bisection.
      auto place = [&](const ShapedRun& run, const Bidi::Run& part) {
        if (run.end <= part.start || run.start >= part.end) return;
        const auto begin = shaped->glyphs.begin() + static_cast<std::ptrdiff_t>(run.firstGlyph);
        const auto end = shaped->glyphs.begin() + static_cast<std::ptrdiff_t>(run.endGlyph);
        const bool falling = (shaped->levels[run.start] & 1) != 0;
        auto it = falling ? std::partition_point(begin, end, [&](const ShapedGlyph& g) { return g.character >= part.end; })
                          : std::partition_point(begin, end, [&](const ShapedGlyph& g) { return g.character < part.start; });
        for (; it != end && it->character >= part.start && it->character < part.end; ++it) {
          line.push_back({it->face, it->glyph, (pen + it->offsetX) * k, it->offsetY * k, offset + it->character});
          pen += it->advance;
        }
      };
      for (const Bidi::Run& part : Bidi::DisplayRuns(shaped->levels, from, to)) {
        if (part.rightToLeft)
          for (std::size_t r = endRun; r > firstRun; --r) place(shaped->runs[r - 1], part);
        else
          for (std::size_t r = firstRun; r < endRun; ++r) place(shaped->runs[r], part);
      }
    }
  }
};

const TextShaper& TextShaper::Shared() {
  static const TextShaper shaper;
  return shaper;
}

TextShaper::TextShaper() : impl_(std::make_unique<Impl>()) {}
TextShaper::~TextShaper() = default;

const std::vector<FontFace>& TextShaper::Faces() const { return impl_->files; }

TextLayout TextShaper::Layout(const TextLayoutRequest& request) const {
  if (impl_->faces.empty()) return FallbackTextMeasurer().Layout(request);
  const float k = request.fontSize / REFERENCE_SIZE;
  const Face& primary = impl_->faces.front();
  TextLayout layout;
  layout.lineHeight = primary.height * k * request.lineSpacing;
  layout.ascent = primary.ascender * k;
  const std::u32string all = DecodeUtf8(request.text);
  const std::u32string_view text(all);
  const int count = static_cast<int>(all.size());
  int paragraphStart = 0;
  for (int end = 0; end <= count; ++end) {
    if (end < count && all[end] != U'\n') continue;
    impl_->LayOutParagraph(text.substr(paragraphStart, end - paragraphStart), paragraphStart, request, layout);
    paragraphStart = end + 1;
  }
  layout.size.y = layout.lineHeight * static_cast<float>(layout.lineStarts.size());
  return layout;
}

bool TextShaper::FindGlyph(const std::string& family, char32_t character, int& face, std::uint32_t& glyph) const {
  face = impl_->FamilyIndex(family);
  if (face < 0) face = impl_->FaceFor(character, -1, -1);
  glyph = face >= 0 && face < static_cast<int>(impl_->faces.size()) && impl_->Opened(face)
              ? FT_Get_Char_Index(impl_->faces[face].ft, character)
              : 0;
  return glyph != 0;
}

}  // namespace engine
