#pragma once
// Where a font family's file is: fontconfig on the desktop, a fixed table of the shipped fonts
// where there is no fontconfig (a browser). TextShaper asks it; nothing else does.

#include <string>

namespace engine::FontFinder {

// What a found face covers, when the finder knows; opaque to its callers.
struct Coverage;

// Whether the finder can answer (started once per shaper).
bool Start();
void Stop();
// The file, face index and coverage of the family when it is there itself (the coverage, maybe
// null, is the caller's to release).
bool Find(const std::string& family, std::string& path, int& index, Coverage*& coverage);
// False only when the coverage is known and lacks the character.
bool MayHave(const Coverage* coverage, char32_t character);
void Release(Coverage* coverage);

}  // namespace engine::FontFinder
