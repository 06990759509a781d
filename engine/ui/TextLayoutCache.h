#pragma once
// The last layout of a label, with its glyphs, kept while it is asked for the same text, font and
// sizes again (drawing asks every frame; hundreds of labels then cost a comparison each). The
// text is compared where it stands and copied only when it is laid out anew.

#include <string>
#include <string_view>

#include "engine/ui/TextMeasurer.h"

namespace engine {

class TextLayoutCache {
 public:
  const TextLayout& Get(std::string_view text, const std::string& font, float fontSize, float width, float lineSpacing) {
    if (!valid_ || !Same(text, font, fontSize, width, lineSpacing)) {
      request_ = {std::string(text), font, fontSize, width, lineSpacing, true};
      layout_ = TextMeasurer::Current().Layout(request_);
      valid_ = true;
    }
    return layout_;
  }

 private:
  bool Same(std::string_view text, const std::string& font, float fontSize, float width, float lineSpacing) const {
    return fontSize == request_.fontSize && width == request_.width && lineSpacing == request_.lineSpacing &&
           font == request_.font && text == request_.text;
  }

  bool valid_ = false;
  TextLayoutRequest request_;
  TextLayout layout_;
};

}  // namespace engine
