// FontFinder without fontconfig: the program ships these files in its /fonts folder.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/text/FontFinder.h"

namespace engine::FontFinder {

// Completes the type the header declares; none is ever created here, since Find gives null.
struct Coverage {};

namespace {

struct Entry {
  std::string_view family, file;
  int index;
};

constexpr Entry TABLE[] = {
    {"DejaVu Sans", "/fonts/DejaVuSans.ttf", 0},
    {"Noto Naskh Arabic", "/fonts/NotoNaskhArabic-Regular.ttf", 0},
    {"WenQuanYi Micro Hei", "/fonts/wqy-microhei.ttc", 0},
    {"NanumGothic", "/fonts/NanumGothic.ttf", 0},
    {"FontAwesome", "/fonts/FontAwesome.otf", 0},
    {"Noto Color Emoji", "/fonts/NotoColorEmoji.ttf", 0},
};

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

bool Start() { return true; }

void Stop() {}

// Ignoring case, "dejavu sans" gives "/fonts/DejaVuSans.ttf" and index 0; a family outside the
// table leaves the outputs untouched.
bool Find(const std::string& family, std::string& path, int& index, Coverage*& coverage) {
  for (const Entry& e : TABLE) {
    if (!SameName(e.family, family)) continue;
    path = e.file;
    index = e.index;
    coverage = nullptr;
    return true;
  }
  return false;
}

// With no coverage known, true rules nothing out, so the shaper opens the face and looks the
// character up there.
bool MayHave(const Coverage*, char32_t) { return true; }

void Release(Coverage*) {}

}  // namespace engine::FontFinder
