/*
 * Turns text into positioned glyphs, and glyphs into pixels, with the fonts installed on the
 * system. Construction opens the families of a fixed list that fontconfig really has; the order of
 * the opened faces is the fallback order, and a face's place in it is the index handed to callers.
 * A layout request is split at newlines, its paragraphs are shaped at one reference size and
 * cached, and lines are then filled from the cached advances, scaled to the requested size.
 * Shaping and rasterizing share the FreeType faces, so rasterizing must put the reference size
 * back. The cache and the faces change inside const methods without a lock, so calls must not
 * overlap.
 */
#include "backend/sdl/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fontconfig.h>
#include <hb-ft.h>
#include <hb.h>
#include <stb/stb_image_resize.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/Culture.h"
#include "engine/Log.h"

namespace backend {
namespace {

// Shaping happens at this pixel size; layouts scale linearly to the requested size.
constexpr int REFERENCE_SIZE = 64;

// The fallback order: the first face that has a character draws it.
constexpr const char* FAMILIES[] = {"DejaVu Sans",     "Noto Naskh Arabic", "WenQuanYi Micro Hei",
                                    "NanumGothic",     "FontAwesome",       "Noto Color Emoji"};

// A plain record with no destructor: copies share the two handles, and Impl's destructor releases
// them.
struct Face {
  std::string family;
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  float scale = 1;  // reference pixels per face pixel (bitmap faces have fixed sizes)
  bool color = false;
  float ascender = 0, descender = 0, height = 0;  // reference pixels
};

// `character` is the HarfBuzz cluster, an index into the paragraph; several glyphs may carry the
// same one.
struct ShapedGlyph {
  int face;
  std::uint32_t glyph;
  float advance, offsetX, offsetY;  // reference pixels
  int character;
};

// Holds nothing that depends on font size or line width, so one cached paragraph serves requests
// of different sizes and widths.
struct Paragraph {
  std::vector<ShapedGlyph> glyphs;  // runs in logical order, glyphs in visual order within a run
  std::vector<float> advance;       // reference pixels per character
  std::vector<bool> breakBefore;    // a line may start at this character
};

// The parameter is unsigned char because tolower does not accept the negative values a plain char
// can hold for bytes above 127.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The file and face index fontconfig has for the family, when it has that family itself.
bool FindFamily(const std::string& family, std::string& path, int& index) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* found = nullptr;
  FcChar8* file = nullptr;
  // FcFontMatch answers with the closest font it has even when the family is absent, so the
  // returned name is compared; without that a substitute would be listed under the wrong family.
  bool ok = FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
            Lower(reinterpret_cast<char*>(found)) == Lower(family) &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    path = reinterpret_cast<char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  }
  // The strings found point into the match, so the path has to be copied before this.
  FcPatternDestroy(match);
  return ok;
}

bool Joins(char32_t c) {
  // Spaces and combining marks stay in the run of the character before them.
  const int8_t type = u_charType(static_cast<UChar32>(c));
  // The last two are the zero width joiner and variation selector 16, which hold emoji sequences
  // together; a change of face at one of them would cut the sequence into two runs that cannot be
  // shaped as one.
  return c == U' ' || type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || c == 0x200D || c == 0xFE0F;
}

}  // namespace

// Faces are added only during construction, so a face index stays valid for the object's life.
struct FontLibrary::Impl {
  FT_Library ft = nullptr;
  std::vector<Face> faces;
  mutable std::unordered_map<std::string, Paragraph> cache;

  Impl() {
    // After a failure the face list stays empty, which LayOutGlyphs answers with one blank line.
    // If only fontconfig failed, ft is set and the destructor still closes it.
    if (FT_Init_FreeType(&ft) != 0 || !FcInit()) {
      engine::Log::Error("fonts: FreeType or fontconfig cannot start; text falls back to boxes");
      return;
    }
    for (const char* family : FAMILIES) Open(family);
    if (faces.empty()) engine::Log::Error("fonts: none of the expected font families is installed");
  }

  ~Impl() {
    for (Face& f : faces) {
      // The HarfBuzz font holds its own reference to the FreeType face, so both are let go here,
      // and the library is closed after its faces.
      hb_font_destroy(f.hb);
      FT_Done_Face(f.ft);
    }
    if (ft) FT_Done_FreeType(ft);
  }

  // A family that cannot be opened leaves no gap, so indices count the opened faces, not the
  // entries of FAMILIES.
  void Open(const std::string& family) {
    std::string path;
    int index = 0;
    if (!FindFamily(family, path, index)) {
      engine::Log::Warning("fonts: family \"" + family + "\" not found");
      return;
    }
    Face face;
    face.family = family;
    if (FT_New_Face(ft, path.c_str(), index, &face.ft) != 0) {
      engine::Log::Warning("fonts: cannot open " + path);
      return;
    }
    if (FT_IS_SCALABLE(face.ft)) {
      FT_Set_Pixel_Sizes(face.ft, 0, REFERENCE_SIZE);
    } else {
      FT_Select_Size(face.ft, 0);  // colour emoji come in one fixed size
      // A bitmap face with 128 pixels to the em gets scale 64 / 128 = 0.5, so an advance of 128
      // face pixels counts as 64 reference pixels.
      face.scale = static_cast<float>(REFERENCE_SIZE) / static_cast<float>(face.ft->size->metrics.y_ppem);
    }
    face.color = FT_HAS_COLOR(face.ft);
    const FT_Size_Metrics& m = face.ft->size->metrics;
    // FreeType gives these metrics in 64ths of a pixel: 3840 means 60 pixels.
    face.ascender = static_cast<float>(m.ascender) / 64 * face.scale;
    face.descender = static_cast<float>(m.descender) / 64 * face.scale;
    face.height = static_cast<float>(m.height) / 64 * face.scale;
    // HarfBuzz takes its scale from the face's current size, so the size must be set before this.
    face.hb = hb_ft_font_create_referenced(face.ft);
    // Hinting would round the shapes to this one pixel size, and the advances could not be scaled
    // linearly.
    hb_ft_font_set_load_flags(face.hb, FT_LOAD_NO_HINTING | (face.color ? FT_LOAD_COLOR : 0));
    faces.push_back(face);
  }

  int FamilyIndex(const std::string& family) const {
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (Lower(faces[i].family) == Lower(family)) return static_cast<int>(i);
    return -1;
  }

  // Picks the face in the order: the previous character's for joining characters, the preferred
  // one, then the first in fallback order that has the character. `previous` is -1 at the start of
  // a paragraph.
  int FaceFor(char32_t c, int preferred, int previous) const {
    if (Joins(c) && previous >= 0) return previous;
    if (preferred >= 0 && FT_Get_Char_Index(faces[preferred].ft, c) != 0) return preferred;
    for (std::size_t i = 0; i < faces.size(); ++i)
      if (FT_Get_Char_Index(faces[i].ft, c) != 0) return static_cast<int>(i);
    // A character that no face has stays in the current run and shows as that face's missing
    // glyph. The 0 is returned even when there are no faces, so callers check for that themselves.
    return previous >= 0 ? previous : 0;
  }

  // Returns a reference into the cache. A later call may clear the cache, so use the result before
  // shaping again.
  const Paragraph& Shape(const std::u32string& text, const std::string& font) const {
    // The separator keeps font and text apart: without it font "ab" with text "c" and font "a"
    // with text "bc" would share a key.
    std::string key = font + '\x1f' + engine::EncodeUtf8(text);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() > 4096) cache.clear();
    Paragraph p;
    const int n = static_cast<int>(text.size());
    p.advance.assign(n, 0);
    // One entry more than there are characters, because ICU also reports the end of the text as a
    // boundary.
    p.breakBefore.assign(n + 1, false);
    const int preferred = FamilyIndex(font);
    int runStart = 0, runFace = -1;
    auto shapeRun = [&](int start, int end, int faceIndex) {
      if (start >= end || faceIndex < 0) return;
      const Face& face = faces[faceIndex];
      hb_buffer_t* buffer = hb_buffer_create();
      // The whole paragraph is passed with the run's range, so clusters come back as paragraph
      // indices and letters at the run's edges are shaped with their neighbours in view.
      hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), n, start, end - start);
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(face.hb, buffer, nullptr, 0);
      unsigned count = 0;
      hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned i = 0; i < count; ++i) {
        const float advance = static_cast<float>(pos[i].x_advance) / 64 * face.scale;
        const int character = static_cast<int>(info[i].cluster);
        p.glyphs.push_back({faceIndex, info[i].codepoint, advance, static_cast<float>(pos[i].x_offset) / 64 * face.scale,
                            static_cast<float>(pos[i].y_offset) / 64 * face.scale, character});
        // A ligature's advance falls on the first character of its cluster: one covering
        // characters 4 to 6 adds its width at 4 and leaves 5 and 6 at zero, so wrapping counts it
        // once.
        if (character >= 0 && character < n) p.advance[character] += advance;
      }
      hb_buffer_destroy(buffer);
    };
    // A run is shaped when the face changes. With two Latin letters in face 0 and a Chinese one in
    // face 2, the first step calls shapeRun(0, 0, -1), which does nothing, the third shapes 0 to
    // 2, and the call after the loop shapes 2 to 3.
    for (int i = 0; i < n; ++i) {
      const int face = FaceFor(text[i], preferred, runFace);
      if (face != runFace) {
        shapeRun(runStart, i, runFace);
        runStart = i;
        runFace = face;
      }
    }
    shapeRun(runStart, n, runFace);
    FindBreaks(text, p.breakBefore);
    return cache.emplace(std::move(key), std::move(p)).first->second;
  }

  // Marks where ICU's line rules allow a line to begin.
  static void FindBreaks(const std::u32string& text, std::vector<bool>& breakBefore) {
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> lines(icu::BreakIterator::createLineInstance(icu::Locale::getDefault(), status));
    // With no break marked, LayOutGlyphs still wraps, but between characters wherever the width
    // runs out.
    if (U_FAILURE(status)) return;
    lines->setText(u);
    for (int32_t b = lines->first(); b != icu::BreakIterator::DONE; b = lines->next()) {
      // ICU counts UTF-16 units and the layout counts code points: after one emoji outside the
      // basic plane b is 2 and the character index is 1.
      const int32_t character = u.countChar32(0, b);
      if (character >= 0 && character < static_cast<int32_t>(breakBefore.size())) breakBefore[character] = true;
    }
  }
};

std::shared_ptr<FontLibrary> FontLibrary::Shared() {
  // The constructor is private, so make_shared could not reach it. The static is initialized once,
  // on the first call.
  static std::shared_ptr<FontLibrary> library(new FontLibrary());
  return library;
}

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {}
FontLibrary::~FontLibrary() = default;

bool FontLibrary::HasFaces() const { return !impl_->faces.empty(); }

std::vector<std::string> FontLibrary::FaceNames() const {
  std::vector<std::string> names;
  for (const auto& f : impl_->faces) names.push_back(f.family);
  return names;
}

std::vector<LaidOutLine> FontLibrary::LayOutGlyphs(const engine::TextLayoutRequest& request, float& lineHeight,
                                                   float& ascent) const {
  std::vector<LaidOutLine> lines;
  // At font size 16 this is 0.25, so an advance of 36 reference pixels becomes 9 units.
  const float k = request.fontSize / REFERENCE_SIZE;
  const Face* primary = impl_->faces.empty() ? nullptr : &impl_->faces.front();
  lineHeight = (primary ? primary->height : REFERENCE_SIZE * 1.2f) * k * request.lineSpacing;
  ascent = (primary ? primary->ascender : REFERENCE_SIZE) * k;
  if (impl_->faces.empty()) return {LaidOutLine{}};
  const std::u32string all = engine::DecodeUtf8(request.text);
  int paragraphStart = 0;
  // Runs one step past the end so that the last paragraph is laid out too: empty text gives one
  // line, and "a" followed by a newline gives two.
  for (int end = 0; end <= static_cast<int>(all.size()); ++end) {
    if (end < static_cast<int>(all.size()) && all[end] != U'\n') continue;
    const std::u32string paragraph = all.substr(paragraphStart, end - paragraphStart);
    const Paragraph& shaped = impl_->Shape(paragraph, request.font);
    // Greedy filling: break at the last allowed place before the width runs out.
    std::vector<int> starts{0};
    float width = 0;
    int lastBreak = -1;
    for (int i = 0; i < static_cast<int>(paragraph.size()); ++i) {
      if (shaped.breakBefore[i] && i > starts.back()) lastBreak = i;
      const float w = shaped.advance[i] * k;
      // A width of zero or less means no wrapping. The test against the line's start keeps at
      // least one character on a line, even one wider than the line, so the filling always moves
      // on.
      if (request.width > 0 && width + w > request.width && i > starts.back()) {
        const int at = lastBreak > starts.back() ? lastBreak : i;
        starts.push_back(at);
        width = 0;
        // Characters already passed move to the new line. With width 10 and advances of 3, "a bcd"
        // overflows at i = 3; the line breaks at 2, width restarts at 3 for the "b" and becomes 6
        // with the "c".
        for (int j = at; j < i; ++j) width += shaped.advance[j] * k;
        lastBreak = -1;
      }
      width += w;
    }
    for (std::size_t l = 0; l < starts.size(); ++l) {
      const int from = starts[l];
      const int to = l + 1 < starts.size() ? starts[l + 1] : static_cast<int>(paragraph.size());
      LaidOutLine line;
      float pen = 0;
      for (const ShapedGlyph& g : shaped.glyphs) {
        // Glyphs go to the line that holds their cluster's character, and the pen restarts at zero
        // for that line.
        if (g.character < from || g.character >= to) continue;
        line.glyphs.push_back({g.face, g.glyph, (pen + g.offsetX) * k, g.offsetY * k, paragraphStart + g.character});
        pen += g.advance;
      }
      // Spaces at the end of a wrapped line take no width.
      float trailing = 0;
      for (int j = to - 1; j >= from && paragraph[j] == U' '; --j) trailing += shaped.advance[j];
      line.width = (pen - trailing) * k;
      lines.push_back(std::move(line));
    }
    paragraphStart = end + 1;
  }
  return lines;
}

engine::TextLayout FontLibrary::Layout(const engine::TextLayoutRequest& request) const {
  float lineHeight = 0, ascent = 0;
  const std::vector<LaidOutLine> lines = LayOutGlyphs(request, lineHeight, ascent);
  engine::TextLayout layout;
  layout.lineHeight = lineHeight;
  for (const LaidOutLine& line : lines) {
    // A line without glyphs has no character to report and repeats the start of the line before
    // it, or 0 when it is the first.
    layout.lineStarts.push_back(line.glyphs.empty() ? (layout.lineStarts.empty() ? 0 : layout.lineStarts.back())
                                                    : line.glyphs.front().character);
    layout.lineWidths.push_back(line.width);
    layout.size.x = std::max(layout.size.x, line.width);
  }
  layout.size.y = lineHeight * static_cast<float>(lines.size());
  return layout;
}

bool FontLibrary::FindGlyph(const std::string& family, char32_t character, int& face, std::uint32_t& glyph) const {
  face = impl_->FamilyIndex(family);
  // Other faces are searched only when the family itself is not open. An open family that lacks
  // the character gives glyph 0, FreeType's missing glyph, and so false.
  if (face < 0) face = impl_->FaceFor(character, -1, -1);
  glyph = face >= 0 && face < static_cast<int>(impl_->faces.size()) ? FT_Get_Char_Index(impl_->faces[face].ft, character) : 0;
  return glyph != 0;
}

GlyphBitmap FontLibrary::Rasterize(int faceIndex, std::uint32_t glyph, int pixelSize) const {
  GlyphBitmap out;
  if (faceIndex < 0 || faceIndex >= static_cast<int>(impl_->faces.size())) return out;
  const Face& face = impl_->faces[faceIndex];
  if (FT_IS_SCALABLE(face.ft)) FT_Set_Pixel_Sizes(face.ft, 0, pixelSize);
  const FT_Int32 flags = FT_LOAD_RENDER | (face.color ? FT_LOAD_COLOR : FT_LOAD_TARGET_LIGHT);
  const bool loaded = FT_Load_Glyph(face.ft, glyph, flags) == 0;
  if (loaded) {
    const FT_GlyphSlot slot = face.ft->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Rows are a pitch apart in bytes, which may be more than the width because of padding.
        const std::uint8_t* src = bitmap.buffer + y * bitmap.pitch;
        std::uint8_t* dst = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {
          dst[0] = src[x * 4 + 2];
          dst[1] = src[x * 4 + 1];
          dst[2] = src[x * 4 + 0];
          dst[3] = src[x * 4 + 3];
        } else {
          // Coverage becomes white with the coverage as alpha, so both kinds of glyph leave here
          // as RGBA.
          dst[0] = dst[1] = dst[2] = 255;
          dst[3] = src[x];
        }
      }
    out.color = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = w;
    out.height = h;
    out.pixels = std::move(rgba);
    if (!FT_IS_SCALABLE(face.ft) && w > 0 && h > 0) {
      // A fixed-size colour glyph is scaled to the wanted size.
      const float s = static_cast<float>(pixelSize) / static_cast<float>(face.ft->size->metrics.y_ppem);
      // From a 128 pixel strike to size 32, s is 0.25 and a 136 by 128 glyph becomes 34 by 32. The
      // floor of 1 keeps a tiny size from giving an empty picture.
      const int sw = std::max(1, static_cast<int>(w * s)), sh = std::max(1, static_cast<int>(h * s));
      std::vector<std::uint8_t> scaled(static_cast<std::size_t>(sw) * sh * 4);
      stbir_resize_uint8(out.pixels.data(), w, h, 0, scaled.data(), sw, sh, 0, 4);
      out.pixels = std::move(scaled);
      out.width = sw;
      out.height = sh;
      out.left = static_cast<int>(out.left * s);
      out.top = static_cast<int>(out.top * s);
    }
  }
  if (FT_IS_SCALABLE(face.ft)) FT_Set_Pixel_Sizes(face.ft, 0, REFERENCE_SIZE);  // shaping reads this size
  return out;
}

}  // namespace backend
