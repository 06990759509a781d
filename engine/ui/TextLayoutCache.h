#pragma once
// The last layout of a label, kept while it is asked for the same text, font and sizes again
// (drawing asks every frame; hundreds of labels then cost a comparison each).

#include "engine/ui/TextMeasurer.h"

namespace engine {

class TextLayoutCache {
 public:
  const TextLayout& Get(const TextLayoutRequest& request) {
    if (!valid_ || !Same(request)) {
      layout_ = TextMeasurer::Current().Layout(request);
      request_ = request;
      valid_ = true;
    }
    return layout_;
  }

 private:
  bool Same(const TextLayoutRequest& r) const {
    return r.fontSize == request_.fontSize && r.width == request_.width && r.lineSpacing == request_.lineSpacing &&
           r.glyphs == request_.glyphs && r.font == request_.font && r.text == request_.text;
  }

  bool valid_ = false;
  TextLayoutRequest request_;
  TextLayout layout_;
};

}  // namespace engine
