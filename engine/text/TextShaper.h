#pragma once
// Text layout with the system's fonts, with or without a window: FontFinder finds the faces,
// each character takes the first face that has it (Latin and Cyrillic, Arabic, Chinese and
// Japanese, Korean, icons, emoji), HarfBuzz shapes the runs with FreeType's metrics and ICU
// finds the line breaks. A face is opened when a character first needs it. The backend
// rasterizes the glyphs it places from the same files.

#include <memory>
#include <string>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/ui/TextMeasurer.h"

namespace engine {

class TextShaper : public TextMeasurer {
 public:
  // The process-wide shaper, its faces found on first use.
  static const TextShaper& Shared();
  ~TextShaper() override;

  TextLayout Layout(const TextLayoutRequest& request) const override;
  bool FindGlyph(const std::string& family, char32_t character, int& face, std::uint32_t& glyph) const override;
  // The faces in fallback order (the `face` of a placed glyph indexes this list).
  const std::vector<FontFace>& Faces() const;

 private:
  TextShaper();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
