/*
 * Asks fontconfig for the best match to a family and accepts it only when it carries that family's
 * name, so a substitute font counts as not found. Find also hands out the match's character set,
 * which MayHave reads and Release gives back.
 */
#include "engine/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::FontFinder {

struct Coverage {
  FcCharSet* set;
};

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Whether one of the font's family names is the family: fontconfig lists the name of the
// locale's language first ("文泉驿微米黑" under a Chinese locale), the English one after it.
bool HasFamilyName(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (SameName(reinterpret_cast<const char*>(name), family)) return true;
  return false;
}

}  // namespace

bool Start() { return FcInit(); }

void Stop() { FcFini(); }

bool Find(const std::string& family, std::string& path, int& index, Coverage*& coverage) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Both substitutions must come before FcFontMatch, which expects a pattern completed by them.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return false;
  FcChar8* file = nullptr;
  // FcFontMatch returns the nearest font even when the family is absent, so a request for
  // "NanumGothic" may yield another sans; the name check turns that into false, with the outputs
  // untouched.
  const bool ok = HasFamilyName(match, family) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    // The string belongs to the match, so it is copied before the match is destroyed.
    path = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    FcCharSet* set = nullptr;
    // The set read from the pattern is the match's too; FcCharSetCopy takes a reference that
    // outlives it, dropped in Release.
    coverage = FcPatternGetCharSet(match, FC_CHARSET, 0, &set) == FcResultMatch ? new Coverage{FcCharSetCopy(set)}
                                                                                  : nullptr;
  }
  FcPatternDestroy(match);
  return ok;
}

bool MayHave(const Coverage* coverage, char32_t character) {
  // Null means unknown coverage and answers true, leaving the face itself to be asked.
  return !coverage || FcCharSetHasChar(coverage->set, character);
}

void Release(Coverage* coverage) {
  if (!coverage) return;
  FcCharSetDestroy(coverage->set);
  delete coverage;
}

}  // namespace engine::FontFinder
